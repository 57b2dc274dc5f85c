# The main window and the splash window.
teslivo_add_test(tst_form1 teslivo_app)
teslivo_add_test(tst_form4 teslivo_app)
# The built dictionary through the main window, with the embedded code tables.
teslivo_add_test(tst_realdictionary teslivo_app teslivo_tables)
