# The main window and the splash window.
teslivo_add_test(tst_form1 teslivo_app)
teslivo_add_test(tst_form4 teslivo_app)
