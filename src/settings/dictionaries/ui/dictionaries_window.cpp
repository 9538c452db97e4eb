#include "settings/dictionaries/ui/dictionaries_window.h"

#include "platform/text/strings.h"
#include "platform/ui/data_grid.h"

namespace mensaro {
namespace {

constexpr QSize kSizeOfOne(440, 520);
constexpr int kWidthOfAll = 1000;

class DictionaryBox : public QGroupBox {
public:
    DictionaryBox(Tdm& dm, const Dictionary& list)
        : QGroupBox(list.title),
          dm_(dm),
          list_(list),
          grid_(new DataGrid(list.table, {TextColumn("bh", "编号"), TextColumn("mingcheng", "名称")})) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(grid_, 1);
        layout->addWidget(SideBySide({NewButton("新增", {}, [this] { Edit({}); }),
                                      NewButton("修改", {}, [this] { Modify(); }),
                                      NewButton("删除", {}, [this] { Delete(); })}));
        grid_->OnActivate([this] { Modify(); });
        Reload();
    }

private:
    void Reload() { grid_->SetRows(ListDictionary(dm_, list_)); }

    void Edit(const Row& entry) {
        const auto dialog = list_.has_pinyin ? std::make_unique<Tsjzd_cz_frm>(dm_, entry, this)
                                             : std::make_unique<Tsjzd_cz2_frm>(dm_, list_, entry, this);
        if (!dialog->ShowModal()) return;
        Reload();
        grid_->SelectId(dialog->SavedId());
    }

    void Modify() {
        if (const std::optional<Row> entry = grid_->Current()) Edit(*entry);
    }

    void Delete() {
        if (const std::optional<Row> entry = grid_->Current()) DeleteDictionaryEntry(dm_, list_, entry->Id());
        Reload();
    }

    Tdm& dm_;
    const Dictionary list_;
    DataGrid* grid_;
};

}  // namespace

Txt_sjzd_frm::Txt_sjzd_frm(Tdm& dm, QWidget* parent)
    : Txt_sjzd_frm(dm,
                   {dictionary::kRemarks, dictionary::kReturnReasons, dictionary::kGiftReasons,
                    dictionary::kVoucherKinds},
                   parent) {}

Txt_sjzd_frm::Txt_sjzd_frm(Tdm& dm, const QList<Dictionary>& lists, QWidget* parent)
    : Window("xt_sjzd_frm", "点菜相关信息", parent) {
    QList<Stretched> boxes;
    for (const Dictionary& list : lists) boxes << Stretched(new DictionaryBox(dm, list), 1);
    Add(SideBySide(boxes), 1);
    resize(lists.size() > 1 ? kWidthOfAll : kSizeOfOne.width(), kSizeOfOne.height());
}

Tsjzd_cz2_frm::Tsjzd_cz2_frm(Tdm& dm, const Dictionary& list, const Row& entry, QWidget* parent)
    : FormDialog("sjzd_cz2_frm", list.entry_caption, parent), id_(entry.Optional("id").Int()) {
    Add(NewLabel(list.entry_caption, "heading"));
    Form& form = Fields();
    QLineEdit* code = form.AddText("zbianhao", "编号：", list.code_width);
    FilterDigitKey(code);
    form.AddUnit(code, QString("必须为%1位数字").arg(list.code_width));
    name_ = form.AddText("mingcheng", "名称：");
    name_hint_ = form.AddUnit(name_, "小于20个字符");
    code->setText(entry.Optional("bh").Text());
    form.Load(entry);

    OnAccept([this, &dm, list, code] {
        id_ = SaveDictionaryEntry(
            dm, list, {id_, code->text(), name_->text(), Fields().Entered().Optional("pinyin").Text()});
    });
}

Tsjzd_cz_frm::Tsjzd_cz_frm(Tdm& dm, const Row& entry, QWidget* parent)
    : Tsjzd_cz2_frm(dm, dictionary::kRemarks, entry, parent) {
    setObjectName("sjzd_cz_frm");
    name_hint_->setText("小于16个字符");
    QLineEdit* pinyin = Fields().AddText("pinyin", "拼音：");
    pinyin->setText(entry.Optional("pinyin").Text());
    setTabOrder(name_, pinyin);
    Connect(name_, &QLineEdit::textEdited, this, [pinyin](const QString& name) {
        pinyin->setText(ToPinyinInitials(name).left(dictionary::kPinyinLength));
    });
}

}  // namespace mensaro
