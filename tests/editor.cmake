# The entry editor: its window from the main window, and its writes under kills.
teslivo_add_test(tst_form6 teslivo_app)
teslivo_add_test(tst_killedwrites teslivo_editor)
