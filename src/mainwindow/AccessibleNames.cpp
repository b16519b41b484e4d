#include "AccessibleNames.h"

#include "ui_UnitTamsel.h"

void nameControls(Ui::TFrmTamsel& ui)
{
    const struct {
        QWidget* control;
        const char16_t* name;
    } names[] = {
        {ui.BtnCopyO, u"复制"},    {ui.BtnCutO, u"剪切"},        {ui.BtnPasteO, u"粘贴"},
        {ui.BtnCopyD, u"复制"},    {ui.BtnCutD, u"剪切"},        {ui.BtnSysMin, u"最小化"},
        {ui.BtnSysClose, u"关闭"}, {ui.MemoO, u"原文"},          {ui.MemoD, u"译文"},
        {ui.Image2, u"窗口菜单"},  {ui.Image1, u"Tamsel"},
        {ui.FS, u"窗口背景"},      {ui.LabelTitle, u"标题栏"},   {ui.RzSplitter1->handle(1), u"分隔条"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromUtf16(name));
}
