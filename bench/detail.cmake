# The detail panels of the estimate, booking, service-history and customer
# pages over 1 000 generated records each of the in-process sample service:
# selection changes and silent reloads; the strip above the list of every
# list page after silent reloads.
ovra_bench(bench_detail)
