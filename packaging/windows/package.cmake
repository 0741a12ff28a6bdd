# Lays out the Windows program as a player gets it and packs it twice: as a
# zip that runs from any folder, and as an NSIS installer, both into DIST; the
# layout and the installer's list of files stay in WORK. Run with cmake -P;
# the packaging CMakeLists passes every -D it reads.
cmake_minimum_required(VERSION 3.25)

set(stage_root ${WORK}/stage)
set(stage ${stage_root}/${NAME})
file(REMOVE_RECURSE ${stage_root})
file(MAKE_DIRECTORY ${stage} ${DIST})

# The program without its debugging information.
execute_process(COMMAND ${STRIP} -o ${stage}/kestrune.exe ${PROGRAM} COMMAND_ERROR_IS_FATAL ANY)

# Texts for Windows: CR LF line ends, and a byte-order mark so that every
# version of Notepad reads the Czech letters as UTF-8.
function(copy_text source target)
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${target} "${byte_order_mark}${text}")
endfunction()
copy_text(${PACKAGING}/CTIMNE.txt ${stage}/CTIMNE.txt)
copy_text(${PACKAGING}/LICENCE.txt ${stage}/LICENCE.txt)

# The licence texts of what is linked into the program: Qt and the libraries
# it bundles, libjpeg, and MinGW-w64's runtime (winpthreads among it).
file(COPY ${LIBS}/licences/ DESTINATION ${stage}/licence)
file(MAKE_DIRECTORY ${stage}/licence/mingw-w64)
file(COPY_FILE /usr/share/doc/mingw-w64-x86-64-dev/copyright
  ${stage}/licence/mingw-w64/copyright.txt)

file(GLOB_RECURSE files RELATIVE ${stage} LIST_DIRECTORIES false ${stage}/*)
list(SORT files)
file(GLOB_RECURSE folders RELATIVE ${stage} LIST_DIRECTORIES true ${stage}/*)
list(SORT folders)

# The zip holds one folder named after the release.
set(zip ${DIST}/${NAME}-win64.zip)
file(REMOVE ${zip})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --mtime=2000-01-01 -- ${NAME}
  WORKING_DIRECTORY ${stage_root}
  COMMAND_ERROR_IS_FATAL ANY)

# The installer installs exactly these files and its uninstaller removes
# exactly these, then the folders if they are empty: the list is written for
# the installer script from what was laid out above.
set(nsh "!macro InstallFiles\n")
set(current_folder "-")
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  if(NOT folder STREQUAL current_folder)
    if(folder STREQUAL "")
      string(APPEND nsh "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND nsh "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    endif()
    set(current_folder "${folder}")
  endif()
  string(APPEND nsh "  File \"${stage}/${file}\"\n")
endforeach()
string(APPEND nsh "!macroend\n\n!macro RemoveFiles\n")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(APPEND nsh "  Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REVERSE folders)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${stage}/${folder})
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND nsh "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
  endif()
endforeach()
string(APPEND nsh "!macroend\n")
file(WRITE ${WORK}/installed-files.nsh "${nsh}")

# Debian's makensis makes 32-bit installers unless the script says otherwise;
# ours asks for amd64, which a 64-bit Windows (and Wine without its 32-bit
# half) runs.
execute_process(
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
    -DVERSION=${VERSION}
    -DICON=${ICON}
    -DFILES=${WORK}/installed-files.nsh
    -DOUTFILE=${DIST}/${NAME}-setup.exe
    ${PACKAGING}/kestrune.nsi
  COMMAND_ERROR_IS_FATAL ANY)
