/*
 * Exercises the rules for categories, dishes, packages, pictures, free goods and day limits,
 * partly through direct calls and partly by working the windows as a user would. Fixtures fill the
 * shop with WriteMenu in their constructors, so a test starts from the same two categories and
 * four dishes. Tests compare stored rows, picture files and the log table with what was entered,
 * and till.FailAt makes a chosen statement fail to show what survives. The driver works on
 * whichever window is open, so the order of clicks, messages and answers within a test matters.
 */
#include "platform/files/pictures.h"
#include "stock/goods/stock_lots.h"
#include "stock/menu/day_limits.h"
#include "stock/menu/dishes.h"
#include "stock/menu/ui/dish_dialog.h"
#include "stock/menu/ui/dish_list.h"
#include "stock/menu/ui/free_goods_window.h"
#include "stock/menu/ui/sold_out_window.h"
#include "stock/ui/category_editing.h"
#include "support/driver.h"

namespace mensaro {
namespace {

// These ids are not passed in anywhere: they follow from the order in which WriteMenu adds the
// rows, so a row inserted earlier there would shift them.
constexpr int kHot = 1;
constexpr int kDrinks = 2;
constexpr int kChicken = 1;
constexpr int kTofu = 2;
constexpr int kFish = 3;
constexpr int kBeer = 4;

Row Category(const QString& name, const Value& discount = 1) {
    return {{"mingcheng", name}, {"zk", discount}, {"JiFenBiaoZhun", 0}, {"JiFenGuiZe", 1}};
}

// The defaults describe a hot dish at 28, and fields in more replace them. Beer, for example,
// overrides spfl_id and spfl_mingcheng to land among the drinks.
Row Dish(const QString& code, const QString& name, const Row& more = {}) {
    return Row{{"zbianhao", code}, {"mingcheng", name}, {"spfl_id", kHot}, {"spfl_mingcheng", "01-热菜"},
               {"danwei", "份"},   {"danjia", 28}}
        .With(more);
}

void WriteMenu(Tdm& dm) {
    for (const char* name : {"热菜", "酒水"}) AddCategory(dm, DishPickerCategories(), 0, Category(name));
    // Chicken costs 3 and tofu 5, figures the package test relies on for its average price. Fish
    // and beer are given no avgprice.
    SaveDish(dm, 0, Dish("1", "宫保鸡丁", {{"avgprice", 3}, {"pinyin", "gbjd"}}));
    SaveDish(dm, 0, Dish("2", "麻婆豆腐", {{"avgprice", 5}}));
    SaveDish(dm, 0, Dish("3", "水煮鱼"));
    SaveDish(dm, 0, Dish("4", "啤酒", {{"spfl_id", kDrinks}, {"spfl_mingcheng", "02-酒水"}, {"sfjkc", 1}}));
    // Adding the menu may write log rows. Emptying the table lets a test compare the whole log
    // with its own actions.
    dm.db.ExecSql("delete from record");
}

QImage Photo(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    return photo;
}

class MenuRules : public ShopTest {
protected:
    MenuRules() { WriteMenu(dm); }

    const CategoryScheme& scheme = DishListCategories();
};
ON_BOTH_ENGINES(MenuRules);

TEST_P(MenuRules, OnlyLeavesHoldDishes) {
    const int top = AddCategory(dm, scheme, 0, Category("中餐"));
    MoveCategory(dm, scheme, kHot, top);
    // This would put top below its own child. The call is not refused, but the parents stay as the
    // first move left them: hot dishes under top, the other two at the root.
    MoveCategory(dm, scheme, top, kHot);
    EXPECT_EQ(Ints(All("spfl"), "pid"), QList<int>({top, 0, 0}));
    EXPECT_EQ(ListDishes(dm, {{top, kHot}}, "豆").size(), 1);

    // Hot dishes already hold goods, so nothing may go below them, whether moved or new. The
    // reverse holds too: top has a child and may hold no dish.
    EXPECT_REFUSED(MoveCategory(dm, scheme, kDrinks, kHot), "不能再叶子节点下增加分类");
    EXPECT_REFUSED(AddCategory(dm, scheme, kHot, Category("川菜")), "不能再叶子节点下增加分类");
    EXPECT_REFUSED(SaveDish(dm, 0, Dish("9", "米饭", {{"spfl_id", top}})), "有下层的分类");
    EXPECT_REFUSED(DeleteCategory(dm, scheme, top), "请先删除分类下面的小分类");
    EXPECT_REFUSED(DeleteCategory(dm, scheme, kHot), "该节点下有商品信息，不能删除");
}

TEST_P(MenuRules, ADeletedCategoryIsLoggedOnceAndItsIdUsedAgain) {
    const int id = AddCategory(dm, scheme, 0, Category("主食"));
    DeleteCategory(dm, scheme, id);
    // The second delete finds nothing. It must neither fail nor add a log row, which the
    // comparison below would show as a third entry.
    DeleteCategory(dm, scheme, id);
    EXPECT_EQ(Texts(All("record"), "content"), QStringList({"新增商品分类 主食", "删除商品分类 03-主食"}));
    EXPECT_EQ(AddCategory(dm, scheme, 0, Category("汤")), id);
    for (const double discount : {0.0, 1.5})
        EXPECT_REFUSED(AddCategory(dm, scheme, 0, Category("粥", discount)), "折扣");
}

TEST_P(MenuRules, DishesAndPackagesShareTheRulesForCodeAndName) {
    const Rows parts = {{{"id", kChicken}, {"shuliang", 1}}};
    // Each faulty row goes through both SaveDish and SavePackage and must give the same message.
    // Codes are compared in their five-digit form: "0" counts as 00000, and "00001" collides with
    // the chicken saved as "1".
    const std::pair<Row, const char*> cases[] = {{Dish("", "米饭"), "请填写编号"},
                                                 {Dish("0", "米饭"), "编号不能为00000"},
                                                 {Dish("9", ""), "请填写商品名称"},
                                                 {Dish("9", "123"), "不能为纯数字"},
                                                 {Dish("9", "米饭", {{"spfl_id", 0}}), "请填写商品分类"},
                                                 {Dish("00001", "米饭"), "商品编号不能重复"},
                                                 {Dish("9", "啤酒"), "商品名称不能重复。"}};
    for (const auto& refused : cases) {
        EXPECT_REFUSED(SaveDish(dm, 0, refused.first), refused.second);
        EXPECT_REFUSED(SavePackage(dm, 0, refused.first, parts), refused.second);
    }
    // Saving a dish under its own name is no duplicate. The six-digit code is cut to its first
    // five digits, and the lower limit of 5 is stored as 0 on this dish, which has no sfjkc set.
    SaveDish(dm, kFish, Dish("700000", "水煮鱼", {{"xiaxian", 5}}));
    EXPECT_THAT(LoadDish(dm, kFish), HasFields(Row{{"zbianhao", "70000"}, {"xiaxian", 0}}));
}

TEST_P(MenuRules, ADishInUseStaysAndAFailedDeleteKeepsItsPicture) {
    // Four kinds of use block a delete, one for each dish: a stock lot for beer, a khxsc row for
    // tofu, a khthc row for fish and a place in a package for chicken.
    ReceiveStockLot(dm, {kBeer, 1, 2, 3, now, lot_kind::kGain});
    db.Insert("khxsc", {{"sp_id", kTofu}});
    db.Insert("khthc", {{"sp_id", kFish}});  // a customer's return
    const int package = SavePackage(dm, 0, Dish("9", "套餐"), {{{"id", kChicken}, {"shuliang", 0.5}}});
    for (const int id : {kBeer, kTofu, kChicken, kFish})
        EXPECT_REFUSED(DeleteDish(dm, id), "该商品已经使用过");

    StoreDishPicture(dm, package, DishPicture::Small, Photo(kSmallDishPicture));
    // The delete of the dish row is made to fail, and picture and parts must both still be there
    // afterwards. The failure applies once, so the same call succeeds further down.
    till.FailAt("delete from sp ");
    EXPECT_REFUSED(DeleteDish(dm, package), "数据库错误");
    EXPECT_FALSE(LoadDishPicture(dm, package, DishPicture::Small).isNull());
    EXPECT_EQ(Texts(PackageParts(dm, package), "shuliang"), QStringList{"0.5"});
    DeleteDish(dm, package);
    EXPECT_TRUE(LoadDishPicture(dm, package, DishPicture::Small).isNull());
    EXPECT_EQ(Count("dbspmx"), 0);
    // The refused and failed deletes leave no trace in the log; just the adding and the one delete
    // that went through appear.
    EXPECT_EQ(Texts(All("record"), "content"), QStringList({"新增打包商品 套餐", "删除商品 套餐"}));
}

class CategoryPickerWindow : public ShopWindowTest {
protected:
    CategoryPickerWindow() { WriteMenu(dm); }
};
ON_BOTH_ENGINES(CategoryPickerWindow);

TEST_P(CategoryPickerWindow, ARenameStoresDiscountAndPointsWithTheName) {
    // The radio group for JiFenGuiZe is disabled without this setting, so it has to be written
    // before the dialog opens.
    dm.ini.Write("sjsz", "JiFenFangShi", 1);
    Open<Tspfl_list_frm>(dm);
    ClickItem("tree", "01-热菜");
    OpenPopup("tree");
    ChooseMenu("修改分类");
    Type("mingcheng", "川菜");
    Type("zk", "0.75");
    Type("JiFenBiaoZhun", "20");
    Find<RadioGroup>("JiFenGuiZe").SetIndex(2);
    Click("确定");
    EXPECT_THAT(
        db.Get("spfl", kHot),
        HasFields(Row{{"mingcheng", "川菜"}, {"zk", 0.75}, {"JiFenBiaoZhun", 20}, {"JiFenGuiZe", 2}}));
    // Dishes carry a copy of the category name, so a rename has to reach the dish rows as well as
    // the category row.
    EXPECT_EQ(db.Get("sp", kChicken).Text("spfl_mingcheng"), "川菜");
}

// A discount factor is above 0 and at most 1, with two decimals: what the key filter leaves of the ten
// mistyped figures, and what is saved. Refused: no factor at all.
TEST_P(CategoryPickerWindow, ADiscountIsAFactorUpTo1) {
    const struct {
        const char* typed;
        const char* shown;
        // An empty optional marks a figure that must be refused when confirmed.
        std::optional<double> factor;
    } factors[] = {
        {"-1", "1", 1},    {"-0.01", "0.01", 0.01}, {"1e5", "1", 1},       {"abc", "", {}},
        {"", "", {}},      {"99999999999", "", {}}, {"0.005", "0.00", {}}, {"12.345", "1.", 1},
        {"1,000", "1", 1}, {"１２", "1", 1},
    };
    Open<Tspfl_list_frm>(dm);
    for (const auto& [typed, shown, factor] : factors) {
        SCOPED_TRACE(typed);
        ClickItem("tree", "01-热菜");
        OpenPopup("tree");
        ChooseMenu("修改分类");
        // Type empties the field, and TypeText then sends the keys one by one to the focused
        // field, so the filter sees each character.
        Type("zk", {});
        TypeText(typed);
        EXPECT_EQ(Text("zk"), shown);
        Click("确定");
        if (!factor) {
            ExpectMessage("商品折扣必须是大于0且不大于1的数字");
            Click("取消");
            EXPECT_EQ(db.Get("spfl", kHot).Number("zk"), 0.5);
        } else {
            EXPECT_EQ(db.Get("spfl", kHot).Number("zk"), *factor);
        }
        // Resetting to 0.5 makes a write of 1 visible in the next round and gives refused figures
        // a known value to keep. The list must therefore open with an accepted figure, since the
        // first round starts from the menu's factor of 1.
        db.Update("spfl", kHot, {{"zk", 0.5}});
    }
}

class MenuWindows : public WindowTest {
protected:
    MenuWindows() { WriteMenu(dm); }

    // Goes through the dialog's own picture tab and leaves any resulting message open, so a caller
    // expecting a refusal must take that message next.
    void LoadPhoto(QSize size) {
        WriteFile(dm.Path("photo.jpg"), ToJpeg(Photo(size)));
        SelectTab("图片信息");
        Click("imglager_load");
        ChooseFile(dm.Path("photo.jpg"));
    }
    void RunFromMenu(const QString& view, const QString& item) {
        OpenPopup(view);
        ChooseMenu(item);
    }
};

TEST_F(MenuWindows, CategoriesAreEditedInTheListAndInThePicker) {
    Open<Tsp_frm>(dm);
    ClickItem("tree", "01-热菜");
    Click("修改分类");
    EXPECT_EQ(Text("mingcheng"), "热菜");
    EXPECT_FALSE(Find("JiFenGuiZe").isEnabled());
    // Replaces the system options command with one that just writes the setting and reports
    // success. The open category dialog must then enable the points rule without being reopened.
    dm.commands[Command::SystemOptions] = {Right::None, [&](QWidget*, const Row&) {
                                               dm.ini.Write("sjsz", "JiFenFangShi", 1);
                                               return true;
                                           }};
    Click("修改积分方式");
    EXPECT_TRUE(Find("JiFenGuiZe").isEnabled());
    Type("zk", "八折");
    EXPECT_EQ(Text("zk"), "1");  // nothing of it can be typed
    Type("zk", "");
    Click("确定");
    ExpectMessage("商品折扣");
    Type("zk", "0.8");
    Click("确定");
    // The dishes were written with "01-热菜". Seeing "热菜" in all three rows shows that saving the
    // category refreshed its name in them, although the name itself was not edited.
    EXPECT_EQ(Cells("spfl_mingcheng"), QStringList(3, "热菜"));

    Click("新增");
    Click("选择分类");
    Click("确定");
    ExpectMessage("不能选择\"全部分类\"");
    Screenshot();
    RunFromMenu("tree", "新增分类");
    Type("mingcheng", "主食");
    Type("zk", "0.9");
    Type("JiFenBiaoZhun", "");  // "十" cannot be typed
    Click("确定");
    ExpectMessage("积分标准");
    Type("JiFenBiaoZhun", "10");
    Screenshot();
    Click("确定");
    EXPECT_THAT(Last("spfl"),
                HasFields(Row{{"zk", 0.9}, {"JiFenBiaoZhun", 10}, {"JiFenGuiZe", 1}, {"dyj", ""}}));
    DoubleClickItem("tree", "03-主食");
    EXPECT_EQ(Text("spfl"), "03-主食");
    Click("取消");

    ClickItem("tree", "03-主食");
    // Emits the tree's move request directly instead of dragging with the mouse. Drinks end up
    // below category 3, which then cannot be deleted.
    Driver::Run([&] { emit Find<CategoryTree>("tree").MoveRequested(kDrinks, 3); });
    Click("删除分类");
    ExpectMessage("请先删除分类下面的小分类，才可以删除该分类。");
    // The selected category holds no dish of its own. Beer appears because the list also takes in
    // the dishes of categories below it.
    EXPECT_EQ(Cells("mingcheng"), QStringList{"啤酒"});
}

TEST_F(MenuWindows, ADishIsAddedFoundChangedAndDeleted) {
    Open<Tsp_frm>(dm);
    ClickItem("tree", "01-热菜");
    Click("新增");
    Type("mingcheng", "123");
    Press(Qt::Key_Return);
    ExpectMessage("商品名称不能为纯数字");
    Type("mingcheng", "回锅肉");
    Type("danjia", "32");
    Click("按员工中的提成比例");
    Click("sfjkc");
    Type("xiaxian", "6");
    Screenshot();
    // One row of pixels more than the permitted 1024×660, so the size check must refuse it.
    LoadPhoto({1024, 661});
    ExpectMessage("系统只支持分辨率为1024×660的图片。");
    Click("载入");
    // The name ends in .jpg but the content is plain text, so recognition has to go by the content
    // and not by the extension.
    WriteFile(dm.Path("text.jpg"), "no picture");
    ChooseFile(dm.Path("text.jpg"));
    ExpectMessage("不是可以识别的图片");
    LoadPhoto(kLargeDishPicture);
    Screenshot("_picture");
    Click("查看原图");
    Screenshot();
    Press(Qt::Key_Escape);
    Click("另存为");
    ChooseFile(dm.Path("copy"));
    // The chosen name had no extension; .jpg is added when the picture is saved.
    EXPECT_EQ(QImage(dm.Path("copy.jpg")).size(), kLargeDishPicture);
    Click("确定");
    // Several fields were never typed: the code follows 00004, the pinyin is derived from the
    // name, and the member price took over the sale price of 32.
    const Row added = Last("sp");
    EXPECT_THAT(added, HasFields(Row{{"zbianhao", "00005"},
                                     {"pinyin", "hgr"},
                                     {"spfl_id", kHot},
                                     {"hyjia", 32},
                                     {"sftc", 3},
                                     {"jzticheng", 32},
                                     {"xiaxian", 6},
                                     {"sfdz", 1},
                                     {"IsTingYong", 0}}));
    EXPECT_EQ(LoadDishPicture(dm, 5, DishPicture::Large).size(), kLargeDishPicture);
    Screenshot();

    // The stored pinyin is in small letters, so this also shows that the search ignores case.
    Type("search", "HGR");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("search"), "");
    DoubleClickItem("grid", "回锅肉");
    SelectTab("图片信息");
    Click("清除");
    Click("确定");
    // Removing the picture deletes the file named after the dish's id but leaves every field of
    // the row as it was.
    EXPECT_EQ(Grid().AllRows(), Rows{added});
    EXPECT_FALSE(QFile::exists(dm.Path("data/goodsimg/5.jpg")));

    Click("删除");
    Answer("是否删除", true);
    ClickItem("tree", "01-热菜");
    EXPECT_EQ(Cells("mingcheng").size(), 3);
    till.Deny({Right::ModifyDish, Right::DeleteDish});
    for (const char* command : {"修改", "删除"}) {
        Click(command);
        ExpectMessage("您没有操作该功能的权限");
    }
}

TEST_F(MenuWindows, LeavingTheSalePriceFillsAMemberPriceOfNothing) {
    Open<Tsp_cz_frm>(dm, Row{}, Tsp_cz_frm::Mode::Edit);
    Type("danjia", "28");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Text("hyjia"), "28");
    // Both zero and an empty field count as no member price and are filled again when the focus
    // leaves the sale price. The 25 typed further down is a real price and has to stay.
    for (const char* member_price : {"0", ""}) {
        Type("hyjia", member_price);
        Click("danjia");
        Press(Qt::Key_Tab);
        EXPECT_EQ(Text("hyjia"), "28") << member_price;
    }
    Type("hyjia", "25");
    Click("danjia");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("hyjia"), "25");
}

TEST_F(MenuWindows, QuickAddingGoesOnInTheSameCategory) {
    CategoryTree tree("tree");
    ShowCategories(dm, DishListCategories(), &tree)->SelectId(kDrinks);
    Driver::Run([&] { QuickAddDishes(dm, tree, nullptr); });
    EXPECT_FALSE(Find("sfjkc").isEnabled());
    Type("mingcheng", "酸梅汤");
    LoadPhoto(kLargeDishPicture);
    // The first attempt fails after a photo was loaded. The form keeps its input, so a second
    // click on the same button saves the dish without typing it again.
    till.FailAt("insert into sp ");
    Click("继续增加");
    ExpectMessage("快速增加商品失败！请检查输入的信息是否错误。");
    Click("继续增加");
    // There is no Type with a field name here: after a successful add, the focus must already be
    // in the emptied name field.
    TypeText("豆浆");
    Click("确定");
    EXPECT_THAT(
        Last("sp"),
        HasFields(Row{{"zbianhao", "00006"}, {"mingcheng", "豆浆"}, {"spfl_id", kDrinks}, {"danwei", "份"}}));
    // The single file belongs to the first dish. The failed attempt left none behind, and the
    // second dish did not inherit the photo. Quick adding also writes no log rows.
    EXPECT_EQ(QDir(dm.Path("data/goodsimg")).entryList({"*.jpg"}), QStringList{"5.jpg"});
    EXPECT_EQ(Count("record"), 0);
}

TEST_F(MenuWindows, APackageIsBuiltChangedAndCopied) {
    Open<Tsp_frm>(dm);
    ClickItem("tree", "01-热菜");
    Click("新增打包商品");
    Type("mingcheng", "双人餐");
    Type("danjia", "88");
    Click("确定");
    ExpectMessage("请添加明细商品");
    Click("新增");
    TypeText("gbjd");
    // The first Return runs the search and the second adds the dish found. That is why the double
    // click on the same dish is refused as a repeat.
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    DoubleClickItem("offered", "宫保鸡丁");
    ExpectMessage("该商品已经添加过，不能再次添加");
    ClickItem("offered", "麻婆豆腐");
    Press(Qt::Key_F3);
    EditCell("chosen", 0, "shuliang", "2");
    Screenshot();
    Click("关闭");
    Screenshot();
    Click("确定");
    // The average price is made up from the parts: 2 × 3 for the chicken plus 1 × 5 for the tofu
    // gives 11.
    EXPECT_THAT(Last("sp"), HasFields(Row{{"sfdb", 1}, {"avgprice", 11}, {"hyjia", 88}}));

    Click("修改");
    Click("新增");
    // Takes the chicken out again, leaving the tofu alone. The copy made later therefore has an
    // average price of 5.
    Click("删除");
    Click("关闭");
    Click("确定");
    EXPECT_EQ(Ints(All("dbspmx"), "mxid"), QList<int>{kTofu});

    Click("更多");
    ChooseMenu("复制套餐");
    Click("确定");
    // The copy starts with the code of its source, so it cannot be saved until another one is
    // typed.
    ExpectMessage("商品编号不能重复");
    Type("zbianhao", "77");
    LoadPhoto({800, 600});
    Screenshot("_pictures");
    // Fails while the parts are being written, once the dialog already has a picture to store. No
    // file may remain, and the open dialog must allow another try.
    till.FailAt("insert into dbspmx");
    Click("确定");
    ExpectMessage("新增失败");
    EXPECT_TRUE(QDir(dm.Path("data/goodsimg")).entryList({"*.jpg"}).isEmpty());
    Click("确定");
    const Row copy = Last("sp");
    EXPECT_THAT(copy, HasFields(Row{{"mingcheng", "复制 双人餐"}, {"zbianhao", "00077"}, {"avgprice", 5}}));
    EXPECT_EQ(LoadDishPicture(dm, copy.Id(), DishPicture::Small).size(), kSmallDishPicture);
}

TEST_F(MenuWindows, FreeGoodsAreChosenFromTheDishList) {
    Open<Tmfzs_frm>(dm);
    Click("enabled");
    // The second till has its own dm, so reading the flag there shows that it was stored and not
    // just changed in this till's memory.
    EXPECT_TRUE(dm.Settings1.ZengJiaMianFeiShangPin && AddTill().dm.Settings1.ZengJiaMianFeiShangPin);
    // Input is checked in a fixed order: quantity, then dish, then kind of gift. Each step below
    // repairs one fault and so meets the next message.
    const auto refused = [&](const char* text) {
        Click("新增");
        ExpectMessage(text);
    };
    Type("edtshuliang", "-2");
    EXPECT_EQ(Text("edtshuliang"), "2");  // a sign cannot be typed
    Type("edtshuliang", "");
    refused("请填写正确的数量");
    Type("edtshuliang", "0.5");
    refused("请选择商品信息");
    Click("选择商品");
    DoubleClickItem("grid", "啤酒");
    refused("请选择赠送类型");
    Click("按人数");
    Click("新增");
    refused("不能添加重复的商品");
    EXPECT_THAT(
        Last("mfzs"),
        HasFields(Row{{"sp_id", kBeer}, {"sp_mc", "啤酒"}, {"shuliang", 0.5}, {"leixing", "按人数"}}));
    Screenshot();
    Click("删除");
    EXPECT_EQ(Count("mfzs"), 0);
}

TEST_F(MenuWindows, SoldOutWritesOnlyWhatWasEditedAndKeepsItAfterAFailure) {
    SaveDayLimits(dm, {{kChicken, 9}});
    Open<Tsp_gq_frm>(dm);
    // Another till lowers the limit from 9 to 5 while this window still holds 9. Writing back rows
    // that were not edited would undo that.
    LowerDayLimit(AddTill().dm, kChicken, 4);
    ClickCell("grid", 1, "fill");
    ChooseMenu("（空）");
    ExpectMessage("请设置数量");
    EditCell("grid", 1, "shuliang", "2.5");
    ClickCell("grid", 1, "fill");
    ChooseMenu("2.5");
    Screenshot();

    till.FailAt("insert into sp_gq");
    Click("确定");
    ExpectMessage("添加失败");
    // The failure is set again because it applies once. Saving on the way out must also report it
    // and keep the window open with its edits.
    till.FailAt("insert into sp_gq");
    Click("取消");
    Answer("是否保存当前更改", true);
    ExpectMessage("添加失败");
    Click("确定");
    Answer("沽清数量已经设置完成", true);
    // Tofu's 2.5 was filled into the fish row too. The chicken was not edited, so it shows the
    // other till's 5 and not the 9 this window opened with.
    EXPECT_EQ(Cells("shuliang"), QStringList({"5", "2.5", "2.5"}));

    EditCell("grid", 0, "shuliang", "0");
    ClickItem("tree", "02-酒水");
    Answer("是否保存当前更改", false);
    // Beer is the one drink and has sfjkc set; it is not offered for a limit here.
    EXPECT_TRUE(Grid().IsEmpty());
    EXPECT_EQ(DayLimit(dm, kChicken), 5);
}

class SoldOut : public ShopWindowTest {
protected:
    SoldOut() { WriteMenu(dm); }
};
ON_BOTH_ENGINES(SoldOut);

TEST_P(SoldOut, ALimitTypedAgainIsSavedAndOneLeftUntouchedIsNot) {
    SaveDayLimits(dm, {{kChicken, 9}, {kFish, 3}});
    Open<Tsp_gq_frm>(dm);
    EXPECT_EQ(Cells("shuliang"), QStringList({"9", "", "3"}));
    Tdm& other = AddTill().dm;
    LowerDayLimit(other, kChicken, 4);
    LowerDayLimit(other, kFish, 1);

    // Typing the figure already shown still counts as an edit and must overwrite the other till's
    // 5. Opening the fish cell and leaving it without typing does not, so its 3 − 1 = 2 stays.
    EditCell("grid", 0, "shuliang", "9");
    ClickCell("grid", 2, "shuliang");
    Press(Qt::Key_F2);
    Press(Qt::Key_Return);
    Click("确定");
    Answer("沽清数量已经设置完成", false);
    EXPECT_EQ(DayLimit(dm, kChicken), 9);
    EXPECT_EQ(DayLimit(dm, kFish), 2);
    EXPECT_EQ(DayLimit(dm, kTofu), std::nullopt);
}

// A limit is a quantity of two decimals; a cell left empty, also one that nothing typed could fill, lifts it.
TEST_P(SoldOut, ALimitIsAQuantityAndAnEmptiedOneLiftsIt) {
    struct Typed {
        const char* typed;
        const char* shown;
        std::optional<double> limit;
    };
    // Unlike the discount there is no upper bound of 1, so "1e5" becomes 15; long input stops at
    // eight digits. A third decimal is dropped, not rounded. Zero is a real limit and differs from
    // an empty cell, which means none.
    const Typed limits[] = {
        {"-1", "1", 1},          {"-0.01", "0.01", 0.01},
        {"1e5", "15", 15},       {"abc", "", std::nullopt},
        {"", "", std::nullopt},  {"99999999999", "99999999", 99'999'999},
        {"0.005", "0", 0},       {"12.345", "12.34", 12.34},
        {"1,000", "1000", 1000}, {"１２", "12", 12},
    };
    for (const Typed& typed : limits) {
        SCOPED_TRACE(typed.typed);
        // Every round starts with a limit of 9, so an emptied cell has something to lift.
        SaveDayLimits(dm, {{kChicken, 9}});
        Open<Tsp_gq_frm>(dm);
        ClickCell("grid", 0, "shuliang");
        Press(Qt::Key_F2);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        TypeText(typed.typed);
        Press(Qt::Key_Return);
        EXPECT_EQ(Cells("shuliang").first(), typed.shown);
        Click("确定");
        Answer("沽清数量已经设置完成", false);
        EXPECT_EQ(DayLimit(dm, kChicken), typed.limit);
    }
}

}  // namespace
}  // namespace mensaro
