# The main window and the splash window.
teslivo_add_test(tst_form1 teslivo_app)
teslivo_add_test(tst_form4 teslivo_app)
# The built dictionary through the main window; links the embedded code tables
# when the build has them (that target is defined after the tests).
teslivo_add_test(tst_realdictionary teslivo_app $<TARGET_NAME_IF_EXISTS:teslivo_tables>)
