# The dictionary content: builder helpers and facts on the built data.db and tables.
teslivo_add_test(tst_content teslivo_content_builder teslivo_data teslivo_tables)
add_dependencies(tst_content teslivo_content)
