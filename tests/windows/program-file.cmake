# What the Windows program file must be for a player to run it from any
# folder: a GUI program (no console window), importing only the system's own
# libraries (the C++ runtime, Qt and libjpeg linked in), with its icon and
# version information. Run with cmake -P; PROGRAM, VERSION, OBJDUMP and WINDRES
# are given.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)

if(NOT headers MATCHES "Subsystem[ \t]+00000002")
  message(FATAL_ERROR "${PROGRAM} is not a GUI program")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" library "${import}")
  if(library MATCHES "^(lib|Qt|qt)" OR library MATCHES "(stdc\\+\\+|gcc|pthread|jpeg)")
    message(FATAL_ERROR "${PROGRAM} needs ${library} beside it")
  endif()
endforeach()

# The resources, read back: the icon in its three images and the version
# information that Explorer shows.
execute_process(COMMAND ${WINDRES} -i ${PROGRAM} -O rc OUTPUT_VARIABLE resources
  COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "RT_ICON" icons "${resources}")
list(LENGTH icons icon_count)
if(NOT icon_count EQUAL 3 OR NOT resources MATCHES "RT_GROUP_ICON")
  message(FATAL_ERROR "${PROGRAM} holds ${icon_count} icon images, not the program's three")
endif()
if(NOT resources MATCHES "VALUE \"ProductName\", \"Baldur's Gate Kestrune\""
   OR NOT resources MATCHES "VALUE \"FileVersion\", \"${VERSION}\"")
  message(FATAL_ERROR "${PROGRAM} carries no version information naming the program")
endif()
