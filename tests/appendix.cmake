# The appendix page: its buttons, the pages they open, and where links lead.
teslivo_add_test(tst_appendix teslivo_appendix)
