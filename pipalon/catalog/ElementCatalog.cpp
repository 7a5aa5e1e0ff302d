/*
 * Answers questions about a pipe element by scanning ElementTable for its pair or name; a pair
 * without an element gives an empty text or false.
 */
#include "catalog/ElementCatalog.h"

const ElementSpec *FindElement(int group, int type)
{
    for (const ElementSpec &e : ElementTable)
        if (e.group == group && e.type == type)
            return &e;
    return nullptr;
}

const ElementSpec *FindElementByName(const QString &name)
{
    for (const ElementSpec &e : ElementTable)
        if (elementText(e.name) == name)
            return &e;
    return nullptr;
}

QString ElementCaptionLine(int group, int type)
{
    const ElementSpec *e = FindElement(group, type);
    // Must come before the group name is read, since a pair found in the table proves that group
    // is a valid index.
    if (!e)
        return {};
    return elementText(ElementGroupNames[group]) + QStringLiteral(" - ") + elementText(e->name);
}

QString ElementPictureFile(int group, int type)
{
    const ElementSpec *e = FindElement(group, type);
    return e ? QString::number(e->pictureNumber) + QStringLiteral(".bmp") : QString();
}

bool OptionInExtraWindow(int group, int type)
{
    const ElementSpec *e = FindElement(group, type);
    return e && e->extra == ExtraWindow::Zusatzelement;
}

bool HasBranchFlow(int group, int type)
{
    const ElementSpec *e = FindElement(group, type);
    return e && e->extra == ExtraWindow::ZusatzVolumenstrom;
}

bool HasOption(int group, int type)
{
    const ElementSpec *e = FindElement(group, type);
    // The rectangular bend (4, 4) has an empty caption in the table and counts through its extra
    // window.
    return e && (*e->optionCaption || e->extra == ExtraWindow::Zusatzelement);
}
