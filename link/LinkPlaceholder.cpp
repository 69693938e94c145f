namespace link {}
