# The opname and transfer pages over 1 000 sessions and 1 000 transfers of
# the in-process sample service, and an opname editor of 5 000 rows.
if(TARGET testsupport)
  add_executable(bench_opname ${CMAKE_CURRENT_LIST_DIR}/bench_opname.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_opname PRIVATE app testsupport)
  target_compile_options(bench_opname PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
