# The platform bridge: the desktop stand-in for the Java part, and the JNI bridge against a
# Java VM started inside the test process.
nuri_add_test(desktop_bridge DesktopBridgeTest.cpp LIBS nuri_desktop_bridge)
target_compile_definitions(desktop_bridge PRIVATE NURI_TEST_VERSION="${PROJECT_VERSION}")

if(TARGET nuri_jni AND NURI_JVM_LIBRARY)
  # Two Java parts, each in its own class-path folder: one that records every call, one that
  # lacks most methods.
  set(nuri_bridge_classes ${CMAKE_CURRENT_BINARY_DIR}/java)
  set(nuri_bridge_class_files)
  foreach(variant recorder partial)
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/java/${variant}/com/hblib/assist/G.java)
    set(out ${nuri_bridge_classes}/${variant}/com/hblib/assist/G.class)
    add_custom_command(OUTPUT ${out}
        COMMAND ${NURI_JAVAC} -encoding UTF-8 -d ${nuri_bridge_classes}/${variant} ${src}
        DEPENDS ${src}
        COMMENT "Compiling the ${variant} Java part for the JNI bridge test")
    list(APPEND nuri_bridge_class_files ${out})
  endforeach()
  add_custom_target(jni_bridge_classes DEPENDS ${nuri_bridge_class_files})

  nuri_add_test(jni_bridge JniBridgeTest.cpp LIBS nuri_jni ${NURI_JVM_LIBRARY})
  add_dependencies(jni_bridge jni_bridge_classes)
  target_compile_definitions(jni_bridge PRIVATE
      NURI_JAVA_RECORDER_DIR="${nuri_bridge_classes}/recorder"
      NURI_JAVA_PARTIAL_DIR="${nuri_bridge_classes}/partial")
  if(NURI_SANITIZE)
    # The VM turns its own SIGSEGVs (null checks, safepoint polls) into Java exceptions and
    # keeps its memory until exit: the sanitizer must leave both alone.
    set_tests_properties(jni_bridge PROPERTIES ENVIRONMENT
        "ASAN_OPTIONS=handle_segv=0:detect_leaks=0:allow_user_segv_handler=1")
  endif()
endif()
