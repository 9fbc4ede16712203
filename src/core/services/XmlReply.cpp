/*
 * Walks an XML text once, tracking the element depth, and collects the text of the root's direct
 * children.
 */
#include "core/services/XmlReply.h"

#include <QXmlStreamReader>

XmlReply::XmlReply(const QString& body) {
    QXmlStreamReader xml(body);
    QMap<QString, QString> children;
    int depth = 0;
    bool sawRoot = false;
    QString current;  // the root's child being read, with the text gathered so far
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) sawRoot = true;
            if (depth == 2) {
                current = xml.name().toString();
                text.clear();
            }
            break;
        case QXmlStreamReader::EndElement:
            // The first child of a name wins; later ones are ignored.
            if (depth == 2 && !children.contains(current)) children.insert(current, text);
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Text of deeper elements counts too: <r><a>x<b>y</b></a></r> gives "xy" for a.
            if (depth >= 2) text += xml.text();
            break;
        default: break;
        }
    }
    // An error can surface after children were read, so results are stored only here.
    if (xml.hasError() || !sawRoot) return;
    wellFormed_ = true;
    children_ = std::move(children);
}
