# The button control: drawing, input, persistence.
teslivo_add_test(tst_tonebutton_render teslivo_widgets)
teslivo_add_test(tst_tonebutton_events teslivo_widgets)
teslivo_add_test(tst_tonebutton_persistence teslivo_widgets)
