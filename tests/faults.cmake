# A damaged, missing or locked data.db through the query tool and the main window.
teslivo_add_test(tst_faults teslivo_app teslivo_content_builder)
