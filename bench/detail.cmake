# The detail panels of the estimate, booking, service-history and customer
# pages over 1 000 generated records each of the in-process sample service:
# selection changes and silent reloads; the strip above the list of every
# list page after silent reloads.
if(TARGET testsupport)
  add_executable(bench_detail ${CMAKE_CURRENT_LIST_DIR}/bench_detail.cpp ${CMAKE_CURRENT_LIST_DIR}/bantu_bench.h)
  target_link_libraries(bench_detail PRIVATE app testsupport)
  # The driver and the sample service build as the tests do; what is timed
  # is the app library's own code.
  target_compile_options(bench_detail PRIVATE ${OVRA_WARNINGS} ${OVRA_FLAGS_UJI})
endif()
