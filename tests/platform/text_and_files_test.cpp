/*
 * Holds the platform's helpers to exact answers: numbers and their text, values, pinyin,
 * passwords, ini, zip and xls files, and work in a child process. Many tests are tables of cases
 * walked by one loop, which prints the case at hand when it fails. The file tests write to one
 * path in a temporary folder and read it back. For refusals, part of the message is given, since
 * the user reads it. Reading an xls and digesting many passwords also report progress to a
 * callback, whose false answer ends the work with an empty result.
 */
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include "platform/files/child_process.h"
#include "platform/files/xls.h"
#include "platform/files/zip.h"
#include "platform/text/passwords.h"
#include "platform/text/strings.h"
#include "support/crafted_xls.h"
#include "support/shop.h"

namespace mensaro {
namespace {

// Rounding goes by the decimal a person would write, not by its binary neighbour. 2.675 is stored
// slightly below its half, yet becomes 2.68, because 267.5 goes to the even 268; 2.665 becomes
// 2.66, because 266.5 goes to 266. Negative decimals round before the point, so 125 at -1 gives
// 120.
TEST(Numbers, RoundHalvesToEvenWithoutBinaryNoise) {
    const std::tuple<double, int, double> cases[] = {{2.675, 2, 2.68}, {2.665, 2, 2.66},  {1.005, 2, 1.0},
                                                     {12.5, 0, 12},    {13.5, 0, 14},     {-2.675, 2, -2.68},
                                                     {125, -1, 120},   {1.2351, 2, 1.24}, {0.1 * 3, 2, 0.3}};
    for (const auto& [value, decimals, rounded] : cases)
        EXPECT_EQ(RoundTo(value, decimals), rounded) << value;
    EXPECT_EQ(FloorTo(1.15 * 100, 0), 115);  // 114.99999999999999 in binary
    // An amount that rounds to zero loses its sign too, so "-0.00" never reaches a receipt.
    EXPECT_EQ(FormatMoney(-0.001), "0.00");
    EXPECT_EQ(FormatNumber(100) + " " + FormatNumber(0.1 + 0.2), "100 0.3");
    // The whole text must be a number; a leading one, as in 12元, is not enough, and neither are
    // the words that C's own conversion would take.
    for (const char* text : {"", "12元", "1,000", "nan", "inf"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
}

// What a person may type, read by the strict parser and then against the shapes: each shape column says
// whether the text is refused (nothing) or what it stands for.
TEST(Numbers, TypedTextIsAPlainDecimalOfItsShape) {
    using Maybe = std::optional<double>;
    const Maybe no;
    const NumberShape money;
    const NumberShape signed_money = NumberShape::SignedMoney();
    // A guest count needs at least 1 and no decimals. The table puts its upper bound between
    // 99999, which fits, and 100000, which does not.
    const NumberShape guests = NumberShape::Count().AtLeast(1);
    // Three decimals let 0.005 through, while 0.0004 is refused instead of being rounded down to
    // nothing.
    const NumberShape grams = NumberShape::Quantity().WithDecimals(3).Positive();
    // The column number is the parser's answer without a shape; the others add one shape each, so
    // a text with nothing in the first column has nothing in the rest.
    struct Case {
        const char* text;
        Maybe number, as_money, as_signed_money, as_guests, as_grams;
    };
    // Too many decimals are refused, not rounded: 12.345 is no amount of money but is a fine
    // quantity. Full-width digits, points and minus signs count as their ASCII forms, yet an
    // exponent stays refused in either width. "-0" reads as plain 0, and so fits even a shape that
    // takes no sign.
    const Case cases[] = {
        {"-1", -1, no, -1, no, no},
        {"-0.01", -0.01, no, -0.01, no, no},
        {"1e5", no, no, no, no, no},
        {"abc", no, no, no, no, no},
        {"", no, no, no, no, no},
        {"99999999999", 99999999999, no, no, no, no},
        {"0.005", 0.005, no, no, no, 0.005},
        {"12.345", 12.345, no, no, no, 12.345},
        {"1,000", no, no, no, no, no},
        {"１２", 12, 12, 12, 12, 12},
        {" 12.5\t", 12.5, 12.5, 12.5, no, 12.5},
        {"０．５", 0.5, 0.5, 0.5, no, 0.5},
        {"3。5", 3.5, 3.5, 3.5, no, 3.5},
        {"－３", -3, no, -3, no, no},
        {"\u22122", -2, no, -2, no, no},  // the minus sign of typesetting
        {"12.", 12, 12, 12, 12, 12},
        {".5", 0.5, 0.5, 0.5, no, 0.5},
        {"-.5", -0.5, no, -0.5, no, no},
        {"-0", 0, 0, 0, no, no},
        {"0.0004", 0.0004, no, no, no, no},
        {"99999999.99", 99999999.99, 99999999.99, 99999999.99, no, 99999999.99},
        {"100000000", 100000000, no, no, no, no},
        {"-99999999.99", -99999999.99, no, -99999999.99, no, no},
        {"99999", 99999, 99999, 99999, 99999, 99999},
        {"100000", 100000, 100000, 100000, no, 100000},
        {"0", 0, 0, 0, no, no},
        {"+5", no, no, no, no, no},
        {"--1", no, no, no, no, no},
        {"1.2.3", no, no, no, no, no},
        {".", no, no, no, no, no},
        {"-", no, no, no, no, no},
        {"1 000", no, no, no, no, no},
        {"0x10", no, no, no, no, no},
        {"inf", no, no, no, no, no},
        {"nan", no, no, no, no, no},
        {"12元", no, no, no, no, no},
        {"１e５", no, no, no, no, no},
        {"٣", no, no, no, no, no},  // a digit of another script
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ParseNumber(text), c.number) << c.text;
        EXPECT_EQ(ParseNumber(text, money), c.as_money) << c.text;
        EXPECT_EQ(ParseNumber(text, signed_money), c.as_signed_money) << c.text;
        EXPECT_EQ(ParseNumber(text, guests), c.as_guests) << c.text;
        EXPECT_EQ(ParseNumber(text, grams), c.as_grams) << c.text;
        // ToNumber is the lenient reader: where the strict one gives nothing, it gives 0, and a
        // caller cannot tell that from a typed zero.
        EXPECT_EQ(ToNumber(text), c.number.value_or(0)) << c.text;
    }
    // Four hundred nines exceed the largest double, about 1.8e308, and must give nothing instead
    // of infinity.
    EXPECT_EQ(ParseNumber(QString(400, '9')), std::nullopt);  // beyond a double

    // CheckedNumber gives the number or throws; its optional last argument replaces the general
    // message. Check applies the same bounds to a double that was never a text.
    EXPECT_EQ(CheckedNumber("12.5", money), 12.5);
    EXPECT_REFUSED(CheckedNumber(" ", money), "请输入正确的数字");
    EXPECT_REFUSED(CheckedNumber("-1", money, "请填写正确的支付金额"), "请填写正确的支付金额");
    EXPECT_REFUSED(money.Check(1e308), "请输入正确的数字");
    // 0.125 * 3 is 0.375, a half at two decimals, and goes to the even 0.38.
    EXPECT_EQ(NumberShape::Quantity().Round(0.125 * 3), 0.38);
    EXPECT_TRUE(NumberShape::Rate().Fits(1.2) && NumberShape::Money().AllowsSign() == false);
}

// Int rounds halves away from zero, so 2.5 gives 3, unlike RoundTo, which takes 12.5 to 12. What
// lies outside an int stops at its nearest end, infinity and long digit texts included;
// not-a-number, null and unreadable text give 0.
TEST(Values, GiveWholeNumbersThatNeverWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const std::pair<Value, int> cases[] = {{2.5, 3},        {-2.5, -3},
                                           {2.4, 2},        {99999999999LL, kMost},
                                           {1e11, kMost},   {-1e300, kLeast},
                                           {qInf(), kMost}, {qQNaN(), 0},
                                           {"12", 12},      {"99999999999", kMost},
                                           {"1e5", 0},      {{}, 0},
                                           {kMost, kMost},  {std::int64_t(kLeast) - 1, kLeast}};
    for (const auto& [value, whole] : cases) EXPECT_EQ(value.Int(), whole) << value.Text().toStdString();
}

// Equality looks at the kind first: a text never equals a number, and null equals neither "" nor
// 0. Whole and fractional numbers are one kind, so 1 equals 1.0.
TEST(Values, CompareNumbersBySizeAndReadTextsAsTheyAre) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(1.5));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(), Value(std::nullopt));
    EXPECT_NE(Value(), Value(""));
    EXPECT_NE(Value(), Value(0));
    // A null QString is still a text, the empty one. Only a Value built from nothing is null.
    EXPECT_EQ(Value(QString()), Value(""));
    EXPECT_EQ(Value(" 12.5").Number(), 12.5);
    EXPECT_EQ(Value("12,5").Number(), 0);
    EXPECT_EQ(Value(QByteArray("7")).Int(), 7);
    EXPECT_EQ(Value(QDate(2026, 3, 18)).Text(), "2026-03-18");
    // A date is bound as the text of its midnight, whereas Text gives the day alone.
    EXPECT_EQ(Value(QDate(2026, 3, 18)).Bound(), QVariant("2026-03-18 00:00:00"));
    EXPECT_EQ(Value(0.1 + 0.2).Text(), "0.3");
    EXPECT_EQ(Value(12).Bytes(), "12");
    // Null stays recognisable on both ways out: a null QString as text, and an invalid QVariant
    // when bound.
    EXPECT_TRUE(Value().Text().isNull() && !Value().Bound().isValid());
}

// Chinese characters give lower-case initials, while Latin letters keep their case and lose their
// full width. Commas, colons and blanks drop out, but brackets and the point stay. 长 has two
// readings, and in 长寿面 it must give c.
TEST(Texts, GiveTheirPinyinInitials) {
    EXPECT_EQ(ToPinyinInitials("宫保鸡丁（大）, Ａ套餐 No.1"), "gbjd(d)AtcNo.1");
    EXPECT_EQ(ToPinyinInitials("鹅肝、藕片"), "egop");
    EXPECT_EQ(ToPinyinInitials("Ｂ套餐：长寿面（小）2份"), "Btccsm(x)2f");
}

TEST(Passwords, AreSaltedAndOlderPlainOnesStillPass) {
    const QString digest = DigestPassword("密码");
    // The salt makes two digests of one password differ, so digests can be compared through
    // PasswordMatches only, never with each other.
    EXPECT_NE(digest, DigestPassword("密码"));
    EXPECT_TRUE(PasswordMatches("密码", digest));
    // A stored digest typed in as the password must not pass; only a stored value that is no
    // digest is compared as plain text.
    EXPECT_FALSE(PasswordMatches(digest, digest));
    EXPECT_TRUE(PasswordMatches("123", "123"));
    EXPECT_FALSE(PasswordMatches("x", DigestPassword("")));
}

TEST(Passwords, ManyAreDigestedSideBySideInTheirOrderUntilCancelled) {
    QStringList passwords = {"a", "", "密码", "a"};
    // Four passwords and these sixty make the sixty-four whose time is the yardstick for the
    // cancelling below.
    for (int i = 0; i < 60; ++i) passwords << QString::number(i);
    QElapsedTimer timer;
    timer.start();
    const QStringList digests = DigestPasswords(passwords).value();
    // At most eight side by side: eight digests one after the other, or more.
    const qint64 many = timer.elapsed();
    ASSERT_EQ(digests.size(), passwords.size());
    // An empty password stays empty here, and the loop below expects it to match itself. The two
    // equal "a" still get digests of their own.
    EXPECT_EQ(digests[1], "");
    EXPECT_NE(digests[0], digests[3]);
    for (qsizetype i = 0; i < passwords.size(); ++i)
        EXPECT_TRUE(PasswordMatches(passwords[i], digests[i])) << i;

    // Two thousand take a few seconds; the first look at them cancels. The cancel waits only for the digests
    // under way, one to a worker, and so takes less than the sixty-four above, on a busy machine too.
    passwords = QStringList(2000, "same");
    QList<qsizetype> told;
    EXPECT_FALSE(DigestPasswords(passwords, [&](qsizetype done) {
        told << done;
        // Restarting the timer inside the callback leaves out the work before the refusal, so that
        // only the time from the refusal to the return is measured.
        timer.start();
        return false;
    }));
    const qint64 cancelling = timer.elapsed();
    // Once refused, the callback is not asked again.
    EXPECT_EQ(told.size(), 1);
    EXPECT_LT(told.value(0), passwords.size());
    EXPECT_LT(cancelling, many);
}

// Gives each test a folder of its own, which goes away with the fixture. The folder must stay
// declared before path, because members are initialised in that order and path is made from it.
class Files : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
};

TEST_F(Files, IniKeepsCommentsAndAnyValueAndReadsGbk) {
    WriteFile(path, QByteArray("; note\r\n[PrintSet]\r\nName = ") + QByteArray::fromHex("C8C8B2CB") +
                        "\r\ncopies=two\r\n");
    IniFile ini(path, Access::OwnerOnly);
    // Section and key are found whatever their case. A value that is no number, such as "two",
    // gives the caller's default.
    EXPECT_EQ(ini.ReadString("printset", "NAME"), "热菜");
    EXPECT_EQ(ini.ReadInt("PrintSet", "copies", 1), 1);

    // These values hold what the format itself uses: separators, quotes, brackets, outer blanks,
    // line breaks and a percent sign. Each is read back through a new IniFile, and the default
    // "missing" tells an empty value from a lost one.
    for (const QString value :
         {"a;b=c", " padded ", "\"quoted\"", "two\r\nlines %0A", "C:\\new\\", "[x]", ""}) {
        ini.Write("printSET", "name", value);
        EXPECT_EQ(IniFile(path).ReadString("PrintSet", "Name", "missing"), value);
    }
    // Another object writes to the same file, and ini must see it, so an IniFile may not answer
    // from what it read earlier.
    IniFile(path).Write("other", "key", true);
    EXPECT_TRUE(ini.ReadBool("other", "key"));
    // The comment and the unrelated key survive the rewriting. The section keeps its spelling in
    // the file, while the key takes that of the last write; its value is empty because "" came
    // last in the loop.
    EXPECT_EQ(ReadFile(path), "; note\n[PrintSet]\nname=\ncopies=two\n\n[other]\nkey=1\n");
    // The file stays closed to group and others even after a write through an object that did not
    // ask for it.
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Files, ZipRoundTripsAndRefusesDamagedOrEscapingArchives) {
    // The entries cover a Chinese name, content that repeats itself and a file without content.
    const ZipEntries entries = {{"结账打印.fr3", QByteArray(5000, 'x') + "end"}, {"sub/empty", ""}};
    const QByteArray archive = PackZip(entries);
    EXPECT_EQ(UnpackZip(archive), entries);
    EXPECT_EQ(UnpackZip(PackZip({})), ZipEntries());
    // A zip ends with its directory, so the chopped archive has lost it. The next case keeps the
    // length and alters one letter, which only the entry's checksum can reveal.
    EXPECT_REFUSED(UnpackZip(archive.chopped(30)), "已损坏");
    EXPECT_REFUSED(UnpackZip(PackZip({{"a", "stored"}}).replace("stored", "storey")), "已损坏");
    // Each name would leave the target folder on some system: through a parent, an absolute path,
    // backslashes or a drive letter.
    for (const char* name : {"../up", "/etc/x", "a\\..\\..\\b", "C:x"})
        EXPECT_REFUSED(UnpackZip(PackZip({{name, "x"}})), "不安全");
}

TEST_F(Files, XlsIsReadBackAndContinuesOnASecondSheet) {
    Sheet sheet = {{"名称", "金额", "备注"}};
    // An xls sheet ends at 65,536 rows. With its heading this one has 70,001, so 4,465 go to a
    // second sheet, which repeats the heading and has 4,466.
    for (int i = 1; i <= 70000; ++i)
        sheet << Values{QString("宫保鸡丁 %1").arg(i), i + 0.5, i % 2 ? Value(QString(40, u'辣')) : Value()};
    WriteFile(path, PackXls(sheet));
    EXPECT_TRUE(ReadXls(path) == sheet.first(65536));
    EXPECT_TRUE(ReadXls(path, 1) == sheet.first(1) + sheet.mid(65536));
}

// A sheet costs what it holds: one that declares more is refused before memory is taken for it, and so is one
// beyond the bounds that its reader sets, a shared text counting as often as its cells show it.
TEST_F(Files, AnXlsSheetIsReadOnlyWhenItHoldsWhatItDeclaresWithinItsBounds) {
    const QString long_text(9000, 'x');
    WriteFile(path, SharedTextWorkbook(long_text, 2, 3));
    EXPECT_EQ(ReadXls(path), Sheet(2, Values(3, long_text)));
    WriteFile(path, SharedTextWorkbook("ab", 2, 1));
    EXPECT_EQ(ReadXls(path), (Sheet{{"ab"}, {"ab"}}));
    // Blank cells count as held although they read as null.
    WriteFile(path, BlankWorkbook(3, 2));
    EXPECT_EQ(ReadXls(path), Sheet(3, Values(2)));
    WriteFile(path, WithDeclaredSize(PackXls({}), 1, 1));  // as some write an empty sheet
    EXPECT_EQ(ReadXls(path).size(), 1);
    WriteFile(path, PackXls({{"卡号", "姓名", "备注"}, {1001, "王芳"}}));  // and some an empty last column
    EXPECT_EQ(ReadXls(path), (Sheet{{"卡号", "姓名", "备注"}, {1001, "王芳", Value()}}));
    // Declared columns without cells are filled with nulls, up to the 256 of the format. Surplus
    // rows are not: three declared over two held is refused below.
    WriteFile(path, WithDeclaredSize(PackXls({{"卡号", "姓名"}, {1001}}), 2, 256));
    EXPECT_EQ(ReadXls(path).first().size(), 256);

    // Bounds like these are combined: 1,000 rows and 21 columns each fit, but their 21,000 cells
    // exceed 20,000.
    const SheetLimits member_sheet = {
        .rows = 1000, .columns = 64, .cells = 20000, .text_length = 1000, .characters = 100000};
    const QByteArray small = PackXls({{"卡号", "姓名"}, {1001, "王芳"}});
    // Each case breaks one bound and must be refused in its words. Limits that a case does not
    // name keep their defaults. In the third case the five rows are really held, so it is the 5 *
    // 256 = 1,280 cells that exceed 1,000.
    const struct {
        QByteArray file;
        SheetLimits limits;
        QString refusal;
    } kCases[] = {
        {WithDeclaredSize(small, 65536, 256), {}, "声明有 65536 行 256 列，实际只有 2 行 2 列"},
        {WithDeclaredSize(small, 3, 2), {}, "声明有 3 行 2 列，实际只有 2 行 2 列"},
        {WithDeclaredSize(PackXls({{"卡号"}, {}, {}, {}, {1001}}), 5, 256),
         {.cells = 1000},
         "工作表有 5 行 256 列，最多能读 1000 个单元格"},
        // 200 cells that show one text of 9,000 characters
        {SharedTextWorkbook(long_text, 20, 10),
         {.characters = 1'000'000},
         "文字共有 1800000 个字，最多能读 1000000 个字"},
        {SharedTextWorkbook(long_text, 20, 10), member_sheet,
         "第 1 行第 1 列的文字有 9000 个字，一个单元格最多能读 1000 个字"},
        {BlankWorkbook(1001, 2), member_sheet, "工作表有 1001 行，最多能读 1000 行"},
        {BlankWorkbook(2, 65), member_sheet, "工作表有 65 列，最多能读 64 列"},
        {BlankWorkbook(1000, 21), member_sheet, "工作表有 1000 行 21 列，最多能读 20000 个单元格"},
        {PackXls({{QString(1001, u'长')}}), member_sheet, "文字有 1001 个字"},
        {BlankWorkbook(2, 2), {.bytes = 1000}, "最多能读 1 KB"},
    };
    for (const auto& [file, limits, refusal] : kCases) {
        WriteFile(path, file);
        // The files themselves are small; it is what they unfold to that would cost memory.
        EXPECT_LT(file.size(), 300'000) << refusal.toStdString();
        EXPECT_REFUSED(ReadXls(path, 0, limits, {}), refusal);
    }
    // Every sheet is taken in when the workbook is opened.
    WriteFile(path, PackXls(Sheet(65537, Values{"x"})));
    // The second sheet is asked for and would fit, yet the first is refused: sheets are indexed
    // from 0 here but counted from 1 in the message.
    EXPECT_REFUSED(ReadXls(path, 1, member_sheet, {}),
                   "第 1 张工作表有 65536 行 1 列，最多能读 20000 个单元格");
    // The eight bytes are two little-endian counts, 2 uses and 1 distinct text. The second becomes
    // 0x7FFFFFFF, that is 2,147,483,647.
    WriteFile(path, SharedTextWorkbook("ab", 2, 1)
                        .replace(QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8),
                                 QByteArray("\x02\x00\x00\x00\xFF\xFF\xFF\x7F", 8)));
    EXPECT_REFUSED(ReadXls(path), "已损坏");  // two billion texts declared, one held

    // The reading tells how far it has got, and stops when told to.
    WriteFile(path, BlankWorkbook(20000, 10));
    QList<qint64> heard;
    // The callback agrees only at the start, when done is 0, so the next report ends the reading.
    // The total is checked from that second report on.
    EXPECT_FALSE(ReadXls(path, 0, {}, [&](qint64 done, qint64 total) {
        heard << done;
        EXPECT_EQ(total, done == 0 ? total : 40000);
        return done == 0;
    }));
    EXPECT_GT(heard.last(), 0);
    EXPECT_EQ(ReadXls(path, 0, {}, [](qint64, qint64) { return true; })->size(), 20000);
}

TEST(ChildProcess, AnswersOrFailsWithoutHarmToItsParent) {
    // One second is the limit for each piece of work. An exception, an abort and an endless loop
    // all come back as an empty result, with this process still running.
    const auto run = [](const std::function<QByteArray()>& work) {
        return RunInChildProcess(std::chrono::seconds(1), work);
    };
    EXPECT_TRUE(run([] { return QByteArray("answer"); }) == QByteArray("answer"));
    EXPECT_FALSE(run([]() -> QByteArray { throw Error("failed"); }));
    EXPECT_FALSE(run([]() -> QByteArray { std::abort(); }));
    EXPECT_FALSE(run([]() -> QByteArray {
        for (;;) QThread::sleep(1);
    }));
}

TEST_F(Files, ADamagedXlsIsAnErrorOrReadsButNeverCrashes) {
    const QByteArray good = PackXls({{"卡号", "姓名"}, {1001, "王芳"}});
    // Nothing at all, a text that is no workbook, and a workbook cut off after 700 bytes.
    for (const QByteArray& bad : {QByteArray(), QByteArray("卡号,姓名"), good.left(700)}) {
        WriteFile(path, bad);
        EXPECT_REFUSED(ReadXls(path), "已损坏");
    }
    // The fixed seed makes the same hundred damaged files on every run, so a crash can be
    // repeated.
    QRandomGenerator random(1);
    for (int round = 0; round < 100; ++round) {
        QByteArray bad = good;
        for (int i = 0; i < 12; ++i) bad[random.bounded(int(bad.size()))] = char(random.generate());
        WriteFile(path, bad);
        // The outcome is ignored on purpose: damage may hit a byte that does not matter, so both
        // an error and a result are accepted.
        Thrown([&] { ReadXls(path); });
    }
}

}  // namespace
}  // namespace mensaro
