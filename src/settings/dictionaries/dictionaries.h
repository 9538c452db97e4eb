// The four code lists that ordering and checkout offer as choices.
#pragma once

#include "core/tdm.h"

namespace mensaro {

struct Dictionary {
    const char* table;
    const char* title;          // of its list
    const char* entry_caption;  // of the dialog for one entry
    int code_width;
    bool has_pinyin = false;
};

namespace dictionary {
inline constexpr Dictionary kRemarks{"kehuyaoqiu", "客户要求备注管理", "客户要求", 3, true};
inline constexpr Dictionary kReturnReasons{"tuicailiyou", "客户退菜备注管理", "退菜备注", 2};
inline constexpr Dictionary kGiftReasons{"zengcailiyou", "赠送菜品备注管理", "赠菜备注", 2};
inline constexpr Dictionary kVoucherKinds{"daijinquanleixing", "代金券类型管理", "代金券类型", 2};
inline constexpr int kPinyinLength = 4;
}  // namespace dictionary

struct DictionaryEntry {
    int id = 0;  // 0 for a new one
    QString bh;
    QString mingcheng;
    QString pinyin;
};

Rows ListDictionary(Tdm& dm, const Dictionary& list);

// Pads the code with zeros to its full width. Returns the id.
int SaveDictionaryEntry(Tdm& dm, const Dictionary& list, const DictionaryEntry& entry);

void DeleteDictionaryEntry(Tdm& dm, const Dictionary& list, int id);

}  // namespace mensaro
