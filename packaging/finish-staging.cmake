# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files, before they are
# packed: what a Debian package holds beyond `cmake --install`.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# Debian keeps every manual page compressed, whichever part of the build
# installed it.
file(GLOB_RECURSE pages "${root}/share/man/*")
foreach(page IN LISTS pages)
  if(page MATCHES "/man[1-9][^/]*/[^/]+\\.[1-9][a-z]*$")
    # -n: no name or time stamp inside, so the package is the same each time.
    execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# The changelog Debian asks every package for, with the release's date.
execute_process(COMMAND date -u -R -d "${CPACK_ZELKOR_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ZELKOR_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(changelog "${root}/share/doc/${CPACK_PACKAGE_NAME}/changelog")
configure_file("${CPACK_ZELKOR_CHANGELOG}" "${changelog}" @ONLY)
file(CHMOD "${changelog}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND gzip -9nf "${changelog}" COMMAND_ERROR_IS_FATAL ANY)
