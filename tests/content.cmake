# The dictionary content: builder helpers and facts on the built data.db and tables.
teslivo_add_test(tst_content teslivo_content_builder teslivo_data teslivo_tables)
add_dependencies(tst_content teslivo_content)
# The extract step's files that the content came from (the frequency check
# reads CC-CEDICT's spellings from there).
if(TESLIVO_CONTENT_FROM)
  set(extract_dir ${TESLIVO_CONTENT_FROM}/extract)
else()
  set(extract_dir ${CMAKE_BINARY_DIR}/content/extract)
endif()
target_compile_definitions(tst_content PRIVATE TESLIVO_EXTRACT_DIR="${extract_dir}")
