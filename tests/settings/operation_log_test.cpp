/*
 * Fills the log with rows on both sides of a midnight and a year, then filters them by date tree,
 * operator and period, and clears what the last query found.
 */
#include "settings/maintenance/ui/operation_log_window.h"
#include "support/driver.h"

namespace mensaro {
namespace {

class OperationLogViewer : public ShopWindowTest {
protected:
    void Log(const QString& time, const QString& user, const QString& content) {
        db.Insert("record", {{"riqi", time}, {"zymc", user}, {"leixing", "业务操作"}, {"content", content}});
    }
};
ON_BOTH_ENGINES(OperationLogViewer);

TEST_P(OperationLogViewer, FiltersByDayAndOperatorAndClearsOnlyWhatIsShown) {
    db.Insert("log", {{"name", "小王"}});
    Log("2025-03-17 09:00:00", "小王", "去年");
    Log("2026-03-17 08:00:00", "小李", "昨早");
    Log("2026-03-17 23:59:59", "小王", "昨夜");
    Log("2026-03-18 00:00:00", "小王", "今晨");
    Open<Trecord_frm>(dm);
    EXPECT_EQ(Cells("content"), QStringList{"今晨"});
    ClickItem("tree", "17(2条记录)");
    EXPECT_EQ(Cells("content"), QStringList({"昨早", "昨夜"}));
    Screenshot();
    ClickItem("tree", "2025");
    EXPECT_EQ(Cells("content"), QStringList{"去年"});

    Choose("zymc", "小王");
    Click("时间段");
    ChooseMenu("本月");
    // The last query showed 昨夜 and 今晨. A row logged since then, and an operator box set back to 全部
    // without a new query, must not widen what is cleared, so 昨早 and 刚才 stay.
    Log("2026-03-18 12:30:00", "小王", "刚才");
    Choose("zymc", "全部");
    Click("清除");
    Answer("是否清除查询到的记录？", true);
    EXPECT_EQ(Texts(All("record"), "content"), QStringList({"去年", "昨早", "刚才"}));
}

}  // namespace
}  // namespace mensaro
