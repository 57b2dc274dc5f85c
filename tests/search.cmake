# The word and idiom pages.
teslivo_add_test(tst_searchpage teslivo_search)
# The pages found by toneless pinyin, with and without the index.
teslivo_add_test(tst_pinyinpages teslivo_search)
