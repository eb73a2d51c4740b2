# The work-order board over 1 000 work orders of the in-process sample
# service: first page after its answer, selection changes, scrolling.
if(TARGET testsupport)
  add_executable(bench_wo ${CMAKE_CURRENT_LIST_DIR}/bench_wo.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_wo PRIVATE app testsupport)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_wo PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
