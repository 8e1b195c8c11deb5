"""Scenery: the things that stand in the six places, the buildings behind them and the ground under them.

A thing is drawn about the origin, which is the middle of the ground it stands on, at the size it has on the fishing
ground, where a man is about 125 points tall. The maps show the same things smaller.
"""
