# cmake -DFROM=<file> -DTO=<file> -P copy_if_missing.cmake: copies FROM to TO only when TO does not
# exist, so a file the program has written since is kept.
if(NOT EXISTS "${TO}")
  get_filename_component(dir "${TO}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${FROM}" "${TO}")
  message(STATUS "Copied the sample ${FROM} to ${TO}")
endif()
