namespace editor {}
