# Data layer: data views, code tables, word and idiom search.
teslivo_add_test(tst_dataview teslivo_data)
teslivo_add_test(tst_codetables teslivo_data)
teslivo_add_test(tst_wordsearch teslivo_data)
