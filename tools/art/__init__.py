"""Shared code of the tools that turn drawings into pictures."""
