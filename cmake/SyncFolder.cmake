# Copies listed files from one folder into another and removes the files an
# earlier run copied that the lists no longer name, so that nothing dropped
# from the source lingers in the destination. Files the destination holds
# from elsewhere (the executable, generated pictures) are never touched.
#
#   cmake -DSOURCE=dir -DDESTINATION=dir -DLISTS=glob -DRECORD=file -P SyncFolder.cmake
#
# LISTS is a glob of text files naming one path (relative to SOURCE) per line;
# RECORD keeps what this run copied, for the next run. Unchanged files are not
# copied again, so their times stay and nothing downstream reruns.
foreach(arg SOURCE DESTINATION LISTS RECORD)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "SyncFolder.cmake needs -D${arg}=...")
  endif()
endforeach()

get_filename_component(DESTINATION "${DESTINATION}" ABSOLUTE)
file(GLOB list_files "${LISTS}")
if(NOT list_files)
  message(FATAL_ERROR "no list of files to copy matches ${LISTS}")
endif()
set(wanted "")
foreach(list_file IN LISTS list_files)
  file(STRINGS "${list_file}" names)
  list(APPEND wanted ${names})
endforeach()
list(REMOVE_DUPLICATES wanted)
list(SORT wanted)

foreach(name IN LISTS wanted)
  if(NOT EXISTS "${SOURCE}/${name}")
    message(FATAL_ERROR "${SOURCE}/${name} is listed in ${LISTS} but missing")
  endif()
  get_filename_component(folder "${DESTINATION}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}/${name}" "${DESTINATION}/${name}" ONLY_IF_DIFFERENT)
endforeach()

# What the previous run copied and this one did not: remove it, and the
# folders that leaves empty (a language folder left behind would still be
# offered as a language).
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" previous)
  if(wanted)
    list(REMOVE_ITEM previous ${wanted})
  endif()
  foreach(name IN LISTS previous)
    file(REMOVE "${DESTINATION}/${name}")
    message(STATUS "Removed ${name}: no longer in ${SOURCE}")
    get_filename_component(folder "${DESTINATION}/${name}" DIRECTORY)
    while(IS_DIRECTORY "${folder}" AND NOT folder STREQUAL DESTINATION)
      file(GLOB left "${folder}/*")
      if(left)
        break()
      endif()
      file(REMOVE_RECURSE "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
endif()

list(JOIN wanted "\n" record_text)
file(WRITE "${RECORD}" "${record_text}\n")
