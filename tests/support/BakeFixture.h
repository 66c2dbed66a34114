/*
 * Gives each test a temporary project whose content folder is baked into its data folder, so a
 * test writes sources, bakes, then reads results back.
 */
#pragma once

#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "engine/base/BinaryValue.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "support/TempFolder.h"

namespace torvane {

/// An empty project to write content into and bake.
class BakeFixture : public testing::Test {
protected:
    // A failed write ends only this method; the test itself goes on.
    void Author(const std::string& path, std::string_view text) {
        ASSERT_FALSE(Files::Write(m_Project.Path() / "content" / path, text));
    }
    BakeReport BakeAll() { return Bake({m_Project.Path(), {"content"}, m_Project.Path() / "data"}); }
    // A missing or unparsable file gives a default Value.
    Value BakedValue(const std::string& path) {
        return ParseBinary(Files::Read(m_Project.Path() / "data" / path).value_or("")).value_or(Value());
    }
    std::string Baked(const std::string& path) { return ToJson(BakedValue(path)); }

    TempFolder m_Project;
};

}  // namespace torvane
