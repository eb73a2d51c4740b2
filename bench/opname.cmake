# The opname and transfer pages over 1 000 sessions and 1 000 transfers of
# the in-process sample service, and an opname editor of 5 000 rows.
ovra_bench(bench_opname)
