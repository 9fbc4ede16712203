#pragma once
// The few facts the join steps read from an XML reply: whether it is well-formed, and the text
// of the root element's first child of a given name.

#include <QMap>
#include <QString>

class XmlReply {
public:
    explicit XmlReply(const QString& body);

    bool wellFormed() const { return wellFormed_; }
    // Empty when the root has no such child (or the body is not well-formed).
    QString childText(const QString& name) const { return children_.value(name); }

private:
    bool wellFormed_ = false;
    QMap<QString, QString> children_;
};
