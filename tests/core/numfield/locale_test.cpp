// SPDX-License-Identifier: GPL-3.0-or-later
// The program runs under the user's locale (the window toolkit sets it), which must change
// nothing in reading and writing; the separator comes from that locale's decimal mark.
#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numfield/numfield.h"

using namespace zelmarith;

namespace {

constexpr const char* kName = "xx_COMMA";

// Compiles a small locale whose decimal mark is ',' (and grouping mark '.') into a private
// directory once for the suite; skipped where the machine cannot build locales.
class CommaLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/numfield-locale-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        dir_ = pattern;
        std::ofstream(dir_ + "/comma.def") << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                              "LC_COLLATE\ncopy \"POSIX\"\nEND LC_COLLATE\n"
                                              "LC_MONETARY\ncopy \"POSIX\"\nEND LC_MONETARY\n"
                                              "LC_NUMERIC\ndecimal_point \",\"\n"
                                              "thousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n"
                                              "LC_TIME\ncopy \"POSIX\"\nEND LC_TIME\n"
                                              "LC_MESSAGES\ncopy \"POSIX\"\nEND LC_MESSAGES\n";
        // It warns about the categories left out, and builds the locale all the same.
        const std::string command = "localedef -c -f ANSI_X3.4-1968 -i " + dir_ + "/comma.def " +
                                    dir_ + "/" + kName + " >/dev/null 2>&1";
        (void)std::system(command.c_str());
        setenv("LOCPATH", dir_.c_str(), 1);
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, kName, static_cast<locale_t>(nullptr))) {
            ready_ = std::string(nl_langinfo_l(RADIXCHAR, loc)) == ",";
            freelocale(loc);
        }
        unsetenv("LOCPATH");
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        if (!dir_.empty())
            std::filesystem::remove_all(dir_, ignored);
    }
    void SetUp() override
    {
        if (!ready_)
            GTEST_SKIP() << "localedef could not build a test locale";
        setenv("LOCPATH", dir_.c_str(), 1);
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        unsetenv("LOCPATH");
    }

    static inline std::string dir_;
    static inline bool ready_ = false;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(CommaLocale, SeparatorFollowsLcAllThenLcNumericThenLang)
{
    setenv("LANG", kName, 1);
    EXPECT_EQ(SeparatorFromUserLocale(), ',');
    setenv("LC_NUMERIC", "C", 1);
    EXPECT_EQ(SeparatorFromUserLocale(), '.');
    setenv("LC_ALL", kName, 1);
    EXPECT_EQ(SeparatorFromUserLocale(), ',');
    setenv("LC_ALL", "C", 1);
    setenv("LC_NUMERIC", kName, 1);
    EXPECT_EQ(SeparatorFromUserLocale(), '.');
    unsetenv("LC_ALL");
    EXPECT_EQ(SeparatorFromUserLocale(), ',');
    setenv("LC_NUMERIC", "xx_NOWHERE.UTF-8", 1);  // not installed
    EXPECT_EQ(SeparatorFromUserLocale(), '.');
}

TEST_F(CommaLocale, ConversionIgnoresTheProcessLocale)
{
    setenv("LC_ALL", kName, 1);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    for (char sep : {',', '.'}) {
        // Both the short path and the C library's path of the conversion.
        EXPECT_EQ(TextToReal("1,5", sep), 1.5);
        EXPECT_EQ(TextToReal("1.5", sep), 1.5);
        EXPECT_EQ(TextToReal("3,14159265358979323846264338", sep), 3.14159265358979323846264338);
        EXPECT_EQ(TextToReal("1.5e-300", sep), 1.5e-300);
        EXPECT_EQ(TextToReal("1000000000000000000000000000000000001", sep), 1e36);
    }
    EXPECT_EQ(FormatGeneral(1846.156, 7, ','), "1846,156");
    EXPECT_EQ(FormatGeneral(1846.156, 7, '.'), "1846.156");
    EXPECT_EQ(FormatGeneral(1.5e-300, 3, '.'), "1.5E-300");
}

}  // namespace
