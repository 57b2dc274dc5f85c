# The main window and the splash window.
teslivo_add_test(tst_form1 teslivo_app)
teslivo_add_test(tst_form4 teslivo_app)
# The built dictionary through the main window, with the embedded code tables.
teslivo_add_test(tst_realdictionary teslivo_app teslivo_tables)
# Hearing a reading: the recording chosen, the messages, a character's readings.
teslivo_add_test(tst_pronunciation teslivo_speech)
# Watching the stroke order, on the drawings beside the program.
teslivo_add_test(tst_strokeorder teslivo_strokes)
add_dependencies(tst_strokeorder teslivo_stroke_files)
# The reading aids of the main window: the buttons, the context menu, the
# stroke order window following the page.
teslivo_add_test(tst_readingaids teslivo_app)
add_dependencies(tst_readingaids teslivo_stroke_files)
# An install into a temporary prefix: validated by desktop-file-validate and
# appstreamcli, and the installed program starts and finds its data.
add_test(NAME install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_install.sh ${CMAKE_BINARY_DIR}
                              ${TESLIVO_APP_ID})
