# Unity batches: the sources of a target are compiled a few at a time, each
# batch one translation unit that includes its files, so the Qt, QCoro and
# JSON headers are parsed once per batch instead of once per file. The
# batch files are written by us (build/<folder>/gabung/) and name their
# files relative to the target's source folder, not by absolute path as
# CMake's own unity build does: a checkout in another folder then compiles
# the same text and hits the compiler cache.
#
# Files of one batch share one translation unit: a name local to one file
# (in an unnamed namespace, static, or a macro) is seen by the files after
# it in the batch. See the README ("Build settings") for the rule; a file
# that truly cannot join takes the source property OVRA_SENDIRI and is
# compiled alone.
option(OVRA_UNITY "Compile the sources of the libraries in unity batches" ON)

# ovra_bagi(<out> <most per batch> <files>...): splits the files, in their
# order, into batches of even size with at most that many files each; sets
# <out>_jumlah to the number of batches and <out>_0, <out>_1, ... to them.
function(ovra_bagi out ukuran)
  set(berkas ${ARGN})
  list(LENGTH berkas jumlah)
  math(EXPR banyak "(${jumlah} + ${ukuran} - 1) / ${ukuran}")
  set(ke 0)
  set(nomor 0)
  set(isi "")
  foreach(f IN LISTS berkas)
    list(APPEND isi ${f})
    math(EXPR ke "${ke} + 1")
    # The first `nomor + 1` batches are full after this many files.
    math(EXPR batas "(${nomor} + 1) * ${jumlah} / ${banyak}")
    if(ke EQUAL batas)
      set(${out}_${nomor} ${isi} PARENT_SCOPE)
      math(EXPR nomor "${nomor} + 1")
      set(isi "")
    endif()
  endforeach()
  set(${out}_jumlah ${nomor} PARENT_SCOPE)
endfunction()

# GCC takes the included files of a batch for headers and warns of every type
# of theirs that uses one of internal linkage (a coroutine's frame using a
# type from an unnamed namespace, for one): true of a header, not of a source
# compiled in a batch.
function(ovra_gabung_berkas target batch)
  set_source_files_properties(${batch} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
endfunction()

# ovra_gabung_sisa(<folder> <name> <count>): a batch <folder>/<name>_<n>.cpp
# left from a longer list of files (a file deleted since) goes: tools that
# read the batches would take it for a live one.
function(ovra_gabung_sisa keluar nama jumlah)
  file(GLOB lama ${keluar}/${nama}_*.cpp)
  foreach(l IN LISTS lama)
    get_filename_component(dasar ${l} NAME_WE)
    string(REGEX REPLACE "^${nama}_" "" no "${dasar}")
    if(no MATCHES "^[0-9]+$" AND no GREATER_EQUAL jumlah)
      file(REMOVE ${l})
    endif()
  endforeach()
endfunction()

# ovra_gabung(<target> <files per batch>)
function(ovra_gabung target ukuran)
  if(NOT OVRA_UNITY)
    return()
  endif()
  get_target_property(sumber ${target} SOURCES)
  get_target_property(akar ${target} SOURCE_DIR)
  set(berkas "")
  foreach(s IN LISTS sumber)
    if(NOT s MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${akar} NORMALIZE OUTPUT_VARIABLE penuh)
    get_source_file_property(sendiri ${penuh} TARGET_DIRECTORY ${target} OVRA_SENDIRI)
    if(sendiri OR NOT penuh MATCHES "^${akar}/")
      continue()
    endif()
    list(APPEND berkas ${penuh})
  endforeach()
  list(SORT berkas)
  list(LENGTH berkas jumlah)
  if(jumlah LESS 2)
    return()
  endif()
  ovra_bagi(bagian ${ukuran} ${berkas})
  set(keluar ${CMAKE_CURRENT_BINARY_DIR}/gabung)
  math(EXPR akhir "${bagian_jumlah} - 1")
  foreach(nomor RANGE ${akhir})
    set(isi "")
    foreach(f IN LISTS bagian_${nomor})
      file(RELATIVE_PATH rel ${akar} ${f})
      string(APPEND isi "#include \"${rel}\"\n")
    endforeach()
    set(batch ${keluar}/${target}_${nomor}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "// Generated: one unity batch of ${target}.\n${isi}")
    target_sources(${target} PRIVATE ${batch})
    ovra_gabung_berkas(${target} ${batch})
  endforeach()
  ovra_gabung_sisa(${keluar} ${target} ${bagian_jumlah})
  set_source_files_properties(${berkas} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  # The batch files include their files by the path under the target's folder.
  target_include_directories(${target} PRIVATE ${akar})
endfunction()
