# The pinyin finder and the radical finder, on code tables written in the tests.
teslivo_add_test(tst_form2 teslivo_finders)
teslivo_add_test(tst_form3 teslivo_finders)
# The finders opened from the main window, on the embedded code tables.
teslivo_add_test(tst_finderpicks teslivo_app teslivo_tables)
# Every character the finders list has an entry in the built data.db.
teslivo_add_test(tst_findercontent teslivo_finders teslivo_data teslivo_tables)
add_dependencies(tst_findercontent teslivo_content)
