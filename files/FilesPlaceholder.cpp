namespace files {}
