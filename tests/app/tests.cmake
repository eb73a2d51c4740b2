# The start-up check runs the shipped program itself.
# (named in its environment, so that its compile line stays free of the
# checkout's folder)
set_property(TEST app/mulai_ringan APPEND PROPERTY ENVIRONMENT "OVRA_PELTA=$<TARGET_FILE:pelta>")
add_dependencies(${OVRA_PROGRAM_tst_mulai_ringan} pelta)
