# The appendix page: its buttons, the pages they open, and where links lead.
teslivo_add_test(tst_appendix teslivo_appendix)
# The reference pages as the build lays them beside the program.
teslivo_add_test(tst_appendixcontent)
add_dependencies(tst_appendixcontent teslivo_fulu)
