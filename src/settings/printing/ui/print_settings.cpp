#include "settings/printing/ui/print_settings.h"

#include "settings/printing/ui/unprinted_categories.h"
#include "tableservice/kitchen/ui/ticket_design.h"

namespace mensaro {
namespace {

constexpr int kMostCopies = 10;
constexpr int kPrinterNameLength = 10;

}  // namespace

Thtdy_frm::Thtdy_frm(Tdm& dm, QWidget* parent)
    : FormDialog("htdy_frm", "后厨打印设置", parent),
      dm_(dm),
      settings_(dm),
      installed_(dm.devices.printers->Names()),
      categories_(new CategoryPrinterTable(ListCategoryPrinters(dm), installed_.names)) {
    QWidget* left = Titled("分厨打印", KitchenOptions());
    QWidget* right = Stacked({Titled("总单和催菜", WholeOrderOptions()),
                              Titled("退菜删除打印", ReturnOptions()), Titled("前台", ReceiptOptions())});
    Add(SideBySide({{left, 1}, right}), 1);
    // The printers already chosen stay in their boxes, so that saving keeps them.
    if (!installed_.problem.isEmpty()) Add(NewLabel(installed_.problem + "，列表中只有 PDF", "hint"));

    const auto design_kitchen_ticket = [this] { DesignKitchenReport(dm_, this); };
    const auto design_return_ticket = [this] { DesignReturnReport(dm_, this); };
    AddButton("后厨打印设计", design_kitchen_ticket, "design");
    AddButton("退菜打印设计", design_return_ticket, "design");
    const auto save = [this] {
        SavePrintSettings(dm_, categories_->Categories(), settings_.Stored(),
                          settings_.AppliedTo(settings_.Stored()));
        settings_.TakeEffect();
    };
    OnAccept(save, "保存");
    resize(980, sizeHint().height());
}

QCheckBox* Thtdy_frm::Switch(const QString& text, bool Txtsz1::*member) {
    return settings_.Bind(NewCheckBox(text, text), member);
}

// Editable, so that it also shows and keeps a printer that only another till has.
QWidget* Thtdy_frm::Printer(const QString& name, QString Txtsz1::*member) {
    auto* box = new ChoiceBox(name, installed_.names);
    box->setEditable(true);
    box->setCurrentIndex(box->findText(settings_.Stored().*member));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kPrinterNameLength);
    box->lineEdit()->setPlaceholderText("默认打印机");
    return settings_.Bind(box, member);
}

QWidget* Thtdy_frm::Copies(const QString& name, int Txtsz1::*member) {
    QSpinBox* box = NewSpinBox(name, 1, kMostCopies, 1);
    box->setSuffix(" 份");
    return settings_.Bind(box, member);
}

QWidget* Thtdy_frm::KitchenOptions() {
    QCheckBox* enabled = Switch("需要进行分厨打印", &Txtsz1::FenChuDaYin);
    auto* kind = settings_.Bind(new RadioGroup("FenChuDaYinFangShi", {"一菜一单", "一类一单"}),
                                &Txtsz1::FenChuDaYinFangShi);
    if (settings_.Stored().FenChuDaYinFangShi < 0) kind->ClearChoice();
    QWidget* details = Stacked({SideBySide({NewLabel("分厨打印类型及份数"),
                                            {kind, 1},
                                            Copies("FenChuDaYinFenShu", &Txtsz1::FenChuDaYinFenShu)}),
                                {categories_, 1}});
    details->setEnabled(enabled->isChecked());
    connect(enabled, &QCheckBox::toggled, details, &QWidget::setEnabled);
    return Stacked({SideBySide({enabled, Switch("后厨打印打包商品明细", &Txtsz1::FenDanDaBaoMingXi)}),
                    {details, 1},
                    NewLabel("选择需要进行分厨打印后，该送往打印机才可进行修改", "hint"),
                    NewLabel("如果该类别商品分单不打印，送往打印机选择为空。", "hint"),
                    NewLabel("打印设计在：系统设置-->  打印样式设计", "hint")});
}

QWidget* Thtdy_frm::WholeOrderOptions() {
    return Stacked({
        SideBySide({{Switch("打印后厨总单", &Txtsz1::QuanBuDaYin), 1},
                    Copies("QuanBuDaYinFenShu", &Txtsz1::QuanBuDaYinFenShu),
                    Printer("QuanBuDaYinJi", &Txtsz1::QuanBuDaYinJi)}),
        SideBySide({{Switch("打印传菜总单", &Txtsz1::DaYinChuanCai), 1},
                    Copies("ChuanCaiDaYinFenShu", &Txtsz1::ChuanCaiDaYinFenShu),
                    Printer("ChuanCaiDaYinJi", &Txtsz1::ChuanCaiDaYinJi)}),
        SideBySide({{Switch("启用催菜打印", &Txtsz1::DaYinCuiCai), 1},
                    Printer("CuiCaiDaYinJi", &Txtsz1::CuiCaiDaYinJi)}),
        SideBySide({{Switch("打印商品分类名称", &Txtsz1::DaYinFenLeiMingCheng), 1},
                    NewButton("不打印分类设置", "list", [this] { TfrmHuLueFenLei(dm_, this).ShowModal(); })}),
    });
}

QWidget* Thtdy_frm::ReturnOptions() {
    // In the order of the characters of TuiCaiDaYinLeiXing.
    QList<QCheckBox*> boxes;
    for (const char* text :
         {"打印到指定打印机上", "打印到分厨打印机上", "打印到传菜总单上", "打印到后厨总单上"}) {
        boxes << NewCheckBox(text, text, settings_.Stored().TuiCaiDaYinLeiXing.mid(boxes.size(), 1) == "1");
    }
    settings_.OnRead([boxes](Txtsz1& settings) {
        settings.TuiCaiDaYinLeiXing.clear();
        for (const QCheckBox* box : boxes) settings.TuiCaiDaYinLeiXing += box->isChecked() ? '1' : '0';
    });
    return Stacked({SideBySide({{boxes[0], 1}, Printer("TuiCaiDaYinJi", &Txtsz1::TuiCaiDaYinJi)}), boxes[1],
                    boxes[2], boxes[3]});
}

QWidget* Thtdy_frm::ReceiptOptions() {
    auto* style = settings_.Bind(new RadioGroup("ZhangDanYangShi", {"A4版面样式", "小票样式"}),
                                 &Txtsz1::ZhangDanYangShi);
    return Stacked({
        SideBySide({{Switch("启用前台结账打印", &Txtsz1::isqiantai), 1},
                    Copies("qiantaifs", &Txtsz1::qiantaifs),
                    Printer("qiantaiPrint", &Txtsz1::qiantaiPrint)}),
        SideBySide({NewLabel("账单样式"), {style, 1}}),
        Switch("在结账小票上打印套餐明细", &Txtsz1::PrintDetail),
        NewLabel("注意打印机是否支持选择的样式。打印设计在：结账界面", "hint"),
    });
}

}  // namespace mensaro
