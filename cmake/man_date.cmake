# The date in the manual page's title line, chosen so that a build can be
# repeated byte for byte:
#   - SOURCE_DATE_EPOCH, when set (the convention of reproducible builds), as
#     a UTC date;
#   - else, when the source tree is the top of a git checkout, the date of its
#     last commit, in the committer's own time zone;
#   - else no date: the title line leaves it empty, as an invented one would
#     be wrong.
#
#   vesk_man_date(SOURCE_DIR OUT_VAR)   sets OUT_VAR to YYYY-MM-DD or ""
#
# Run as a script, `cmake -DSOURCE_DIR=DIR -P man_date.cmake` prints the date
# for DIR (its tests use that).

function(vesk_man_date source_dir out_var)
  set(date "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
    endif()
    # string(TIMESTAMP) takes its time from SOURCE_DATE_EPOCH when it is set.
    string(TIMESTAMP date "%Y-%m-%d" UTC)
  else()
    find_program(VESK_GIT git)
    if(VESK_GIT)
      execute_process(COMMAND ${VESK_GIT} rev-parse --show-toplevel
        WORKING_DIRECTORY ${source_dir}
        OUTPUT_VARIABLE top RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      file(REAL_PATH "${source_dir}" source_real)
      if(NOT failed)
        file(REAL_PATH "${top}" top)
      endif()
      # A tree copied into another project's checkout is no checkout of its own.
      if(NOT failed AND top STREQUAL source_real)
        execute_process(COMMAND ${VESK_GIT} log -1 --format=%cs
          WORKING_DIRECTORY ${source_dir}
          OUTPUT_VARIABLE commit_date RESULT_VARIABLE failed
          OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT failed AND commit_date MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
          set(date ${commit_date})
        endif()
      endif()
    endif()
  endif()
  set(${out_var} "${date}" PARENT_SCOPE)
endfunction()

# The file that changes with every commit and checkout of the git checkout at
# SOURCE_DIR, for the build to choose the date again; "" when there is none.
function(vesk_git_head_log source_dir out_var)
  set(log "")
  find_program(VESK_GIT git)
  if(VESK_GIT)
    execute_process(COMMAND ${VESK_GIT} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${source_dir}
      OUTPUT_VARIABLE git_dir RESULT_VARIABLE failed
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND EXISTS "${git_dir}/logs/HEAD")
      set(log "${git_dir}/logs/HEAD")
    endif()
  endif()
  set(${out_var} "${log}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vesk_man_date("${SOURCE_DIR}" date)
  message("${date}")
endif()
