/*
 * Exercises the dictionary lists twice: by saving entries straight through SaveDictionaryEntry on
 * both engines, then by adding, changing and deleting them in the window. Both routes write the
 * same tables through dm, so the window tests can check their result with a row count or the last
 * row.
 */
#include "settings/dictionaries/ui/dictionaries_window.h"
#include "support/driver.h"

namespace mensaro {
namespace {

using namespace dictionary;

class Dictionaries : public ShopTest {};
ON_BOTH_ENGINES(Dictionaries);

TEST_P(Dictionaries, CodesArePaddedAndUniqueWithinTheirList) {
    const int mild = SaveDictionaryEntry(dm, kRemarks, {0, "7", "一二三四五六七八", "yess"});
    // Saving under the id of the first entry changes that entry, so its own code 007 is no
    // duplicate.
    SaveDictionaryEntry(dm, kRemarks, {mild, "007", "微辣", "wl"});
    for (const Dictionary& list : {kReturnReasons, kGiftReasons, kVoucherKinds}) {
        SaveDictionaryEntry(dm, list, {0, "7", "其它"});
        EXPECT_EQ(Texts(ListDictionary(dm, list), "bh"), QStringList{"07"});
    }

    const auto add = [&](const DictionaryEntry& entry) { SaveDictionaryEntry(dm, kRemarks, entry); };
    // In this list 07 is padded to 007, the code that the first entry already holds.
    EXPECT_REFUSED(add({0, "07", "重复"}), "编号不能重复");
    EXPECT_REFUSED(add({0, "", "无"}), "编号不能为空");
    EXPECT_REFUSED(add({0, "1234", "长"}), "编号位数不能超过3个");
    EXPECT_REFUSED(add({0, "8", "一二三四五六七八九"}), "名称位数不能超过15个");
    EXPECT_REFUSED(add({0, "8", "少盐", "shaoy"}), "名称位数不能超过4个");
    EXPECT_EQ(Count("kehuyaoqiu"), 1);
}

class DictionariesWindow : public WindowTest {};

TEST_F(DictionariesWindow, ShowsAllListsOrEditsOne) {
    SaveDictionaryEntry(dm, kVoucherKinds, {0, "1", "五十元券"});
    Open<Txt_sjzd_frm>(dm);
    EXPECT_EQ(Cells("mingcheng", "daijinquanleixing"), QStringList{"五十元券"});
    Screenshot();
    Press(Qt::Key_Escape);

    Open<Txt_sjzd_frm>(dm, QList{kRemarks});
    EXPECT_FALSE(Shows("daijinquanleixing"));
    Click("新增");
    // The letter is dropped and 12 padded to 012; the pinyin is made of the initials of the name,
    // byfxc, cut to four.
    Type("zbianhao", "1a2");
    Type("mingcheng", "不要放香菜");
    Screenshot();
    Click("确定");
    EXPECT_THAT(Last("kehuyaoqiu"), HasFields(Row{{"bh", "012"}, {"pinyin", "byfx"}}));
    Click("修改");
    Type("mingcheng", "免葱");
    Click("确定");
    EXPECT_EQ(Cells("mingcheng", "kehuyaoqiu"), QStringList{"免葱"});
    Click("删除");
    EXPECT_EQ(Count("kehuyaoqiu"), 0);
}

}  // namespace
}  // namespace mensaro
