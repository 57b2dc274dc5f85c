# Data layer: data views, code tables, word and idiom search.
teslivo_add_test(tst_dataview teslivo_data)
teslivo_add_test(tst_codetables teslivo_data)
teslivo_add_test(tst_wordsearch teslivo_data)
# The query commands of teslivo-dict, built here from their one source file.
teslivo_add_test(tst_dictqueries teslivo_data)
target_sources(tst_dictqueries PRIVATE ${PROJECT_SOURCE_DIR}/tools/dict/DictQueries.cpp)
target_include_directories(tst_dictqueries PRIVATE ${PROJECT_SOURCE_DIR}/tools/dict)
# Facts on the built tables and data.db (skipped until the build has made them).
if(TARGET teslivo_tables)
  teslivo_add_test(tst_realdata teslivo_data teslivo_tables)
  add_dependencies(tst_realdata teslivo_content)
endif()
