#include "tsfile.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvo::ts {
namespace {

Message readMessage(QXmlStreamReader& xml) {
  Message m;
  m.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
  while (xml.readNextStartElement()) {
    if (xml.name() == u"source") {
      m.source = xml.readElementText();
    } else if (xml.name() == u"comment") {
      m.comment = xml.readElementText();
    } else if (xml.name() == u"translation") {
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      if (m.numerus) {
        while (xml.readNextStartElement()) {
          if (xml.name() == u"numerusform")
            m.translations << xml.readElementText();
          else
            xml.skipCurrentElement();
        }
      } else {
        m.translations << xml.readElementText();
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  return m;
}

}  // namespace

std::optional<File> read(const QString& path, QString* error) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    *error = path + QStringLiteral(": ") + in.errorString();
    return std::nullopt;
  }
  QXmlStreamReader xml(&in);
  File file;
  if (xml.readNextStartElement() && xml.name() == u"TS") {
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    file.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
    while (xml.readNextStartElement()) {
      if (xml.name() != u"context") {
        xml.skipCurrentElement();
        continue;
      }
      Context context;
      while (xml.readNextStartElement()) {
        if (xml.name() == u"name")
          context.name = xml.readElementText();
        else if (xml.name() == u"message")
          context.messages << readMessage(xml);
        else
          xml.skipCurrentElement();
      }
      file.contexts << context;
    }
  } else if (!xml.hasError()) {
    xml.raiseError(QStringLiteral("not a translation source file"));
  }
  if (xml.hasError()) {
    *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return std::nullopt;
  }
  return file;
}

bool write(const File& file, const QString& path, QString* error) {
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) {
    *error = path + QStringLiteral(": ") + out.errorString();
    return false;
  }
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(4);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  xml.writeStartElement(QStringLiteral("TS"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
  if (!file.language.isEmpty()) xml.writeAttribute(QStringLiteral("language"), file.language);
  if (!file.sourceLanguage.isEmpty()) xml.writeAttribute(QStringLiteral("sourcelanguage"), file.sourceLanguage);
  for (const Context& context : file.contexts) {
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), context.name);
    for (const Message& m : context.messages) {
      xml.writeStartElement(QStringLiteral("message"));
      if (m.numerus) xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
      xml.writeTextElement(QStringLiteral("source"), m.source);
      if (!m.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), m.comment);
      xml.writeStartElement(QStringLiteral("translation"));
      if (!m.type.isEmpty()) xml.writeAttribute(QStringLiteral("type"), m.type);
      if (m.numerus) {
        for (const QString& form : m.translations) xml.writeTextElement(QStringLiteral("numerusform"), form);
      } else {
        xml.writeCharacters(m.translations.value(0));
      }
      xml.writeEndElement();
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  if (xml.hasError() || !out.commit()) {
    *error = path + QStringLiteral(": ") + out.errorString();
    return false;
  }
  return true;
}

}  // namespace orvo::ts
