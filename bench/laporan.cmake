# The reports page's item and aging tables fed one answer of 1 000 rows by
# the in-process sample service: shown after the answer, a sort or bucket
# change, scrolling.
if(TARGET testsupport)
  add_executable(bench_laporan ${CMAKE_CURRENT_LIST_DIR}/bench_laporan.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_laporan PRIVATE app testsupport aset_sumber)
  target_compile_options(bench_laporan PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
