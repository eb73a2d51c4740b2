# The reports page's item and aging tables fed one answer of 1 000 rows by
# the in-process sample service: shown after the answer, a sort or bucket
# change, scrolling.
ovra_bench(bench_laporan)
