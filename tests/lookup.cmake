# Character lookup: layout, acceptance, entries, code panel, browsing.
teslivo_add_test(tst_lookup teslivo_lookup teslivo_messages)
