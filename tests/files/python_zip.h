#pragma once

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vorna::test {

// Runs a Python script in `folder`, so that archives come from a writer that shares no code with our reader.
inline void RunPython(const CTempFolder& folder, const std::string& script) {
    folder.Write("script.py", "import os, sys\nfrom zipfile import *\nos.chdir(sys.path[0])\n" + script);
    ASSERT_EQ(std::system(("python3 '" + (folder / "script.py").string() + "'").c_str()), 0);
}

} // namespace vorna::test
