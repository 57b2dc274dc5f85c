# The word and idiom pages.
teslivo_add_test(tst_searchpage teslivo_search)
