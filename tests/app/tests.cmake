# The start-up check runs the shipped program itself.
target_compile_definitions(tst_mulai_ringan PRIVATE OVRA_PELTA="$<TARGET_FILE:pelta>")
add_dependencies(tst_mulai_ringan pelta)
