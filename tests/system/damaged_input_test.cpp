// Good input with random damage. Reading it may fail with an Error; a crash or any other exception fails the
// test.
#include "platform/files/zip.h"
#include "platform/report/report_template.h"
#include "platform/report/ui/pages.h"
#include "settings/sms/pdu.h"
#include "support/shop.h"
#include "system/trader.h"

namespace mensaro {
namespace {

// Feeds randomly damaged copies of good templates, settings, archives and short messages to the
// code that reads them. Damaged makes each copy from the untouched original, so the damage does
// not pile up from round to round. Where a refusal is allowed, the reading runs inside Thrown; the
// settings test runs without it, so there a thrown Error fails too.
class DamagedInput : public testing::Test, public Shop {
protected:
    // Bytes overwritten with others of the same input, or with any; stretches lost or doubled.
    QByteArray Damaged(QByteArray bytes) {
        // One to four wounds. The loop stops early once a removal has emptied the input, because
        // no position is left to draw. A stretch is cut off at the end of the input, and one of
        // length 0 changes nothing, so a copy can come out undamaged.
        for (int wounds = 1 + dice_.bounded(4); wounds > 0 && !bytes.isEmpty(); --wounds) {
            const qsizetype at = dice_.bounded(bytes.size());
            const qsizetype length = dice_.bounded(40);
            switch (dice_.bounded(4)) {
                case 0:
                    bytes[at] = bytes.at(dice_.bounded(bytes.size()));
                    break;
                case 1:
                    bytes[at] = static_cast<char>(dice_.generate());
                    break;
                case 2:
                    bytes.remove(at, length);
                    break;
                default:
                    bytes.insert(at, bytes.mid(at, length));
            }
        }
        return bytes;
    }

    const int rounds = RunLength("MENSARO_DAMAGES", 200);

private:
    QRandomGenerator dice_{static_cast<quint32>(RunSeed())};
};

TEST_F(DamagedInput, TemplatesAreRefusedOrLaidOut) {
    const ZipEntries shipped = ReadFolder(dm.Path("report"));
    const QList<QByteArray> templates = shipped.values();
    for (int round = 0; round < rounds; ++round) {
        // As an editor would leave it, which keeps it valid UTF-8.
        WriteFile(dm.TemplatePath("damaged"),
                  QString::fromUtf8(Damaged(templates[round % templates.size()])).toUtf8());
        Thrown([&] {
            const ReportTemplate page = ReportTemplate::Load(dm.TemplatePath("damaged"));
            page.Placeholders();
            Pages({"damaged", page.paper, 1, page.html}).Count();
            page.Fill({"damaged", {}, {{kMainDataset, Rows(2)}}}, now);
        });
    }
}

TEST_F(DamagedInput, SettingsFallBackOnTheirDefaultsAndCanBeSavedAgain) {
    const QString path = dm.Path("data/sys.ini");
    const QByteArray shipped = ReadFile(path);
    for (int round = 0; round < rounds; ++round) {
        WriteFile(path, Damaged(shipped));
        IniFile ini(path);
        Txtsz1::Load(db, ini);
        Tsjsz::Load(ini);
        ini.Write("sjsz", "jzdno", round);
        // Read through a new IniFile, so the value must have reached the disk. The default of -1
        // equals no round, so a lost entry shows.
        ASSERT_EQ(IniFile(path).ReadInt("sjsz", "jzdno", -1), round);
    }
}

TEST_F(DamagedInput, ArchivesNeverGiveWrongContents) {
    const QByteArray contents = ReadFile(dm.Path("data/sys.ini"));
    const QByteArray archive = PackZip({{"a.ini", contents}, {"菜单/b.ini", contents}});
    for (int round = 0; round < rounds; ++round) {
        // Both entries hold the same contents, so the check need not know which survived or under
        // what name. It also accepts an empty list.
        Thrown([&] { EXPECT_THAT(UnpackZip(Damaged(archive)).values(), testing::Each(contents)); });
    }
}

TEST_F(DamagedInput, ShortMessagesAreRefusedOrDecoded) {
    for (int round = 0; round < rounds; ++round) {
        for (const char* pdu :
             {"0891683108200105F0040D91683119109991F2000830302180635480064F60597D0021",
              "0891683108200105F0440D91683119109991F20000303021806354800C050003070201D06536FB0D"}) {
            // The damage hits the characters of the text, so odd counts of digits and characters
            // that are not hex digits reach the decoder.
            Thrown([&] { DecodePdu(Damaged(pdu)); });
        }
    }
}

}  // namespace
}  // namespace mensaro
