# Data layer: data views, code tables, word and idiom search.
teslivo_add_test(tst_dataview teslivo_data)
teslivo_add_test(tst_codetables teslivo_data)
teslivo_add_test(tst_wordsearch teslivo_data)
teslivo_add_test(tst_pinyinsearch teslivo_data)
# The query commands of teslivo-dict.
teslivo_add_test(tst_dictqueries teslivo_content_builder)
# Facts on the built tables and data.db.
teslivo_add_test(tst_realdata teslivo_data teslivo_tables)
add_dependencies(tst_realdata teslivo_content)
